#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::level {

// Finds the known name a misspelt one was probably meant to be.
class NameSuggestion {
public:
    // Among more names than this, none is guessed at: a file with many wrong names among many
    // right ones would otherwise cost the product of the two.
    static constexpr std::size_t MAX_CANDIDATES = 256;

    // The closest candidate within a few edits (case counts as half), or empty when none is near.
    static std::string Closest(std::string_view name, const std::vector<std::string>& candidates);
    // "; did you mean \"X\"?" for the closest candidate, or empty.
    static std::string DidYouMean(std::string_view name, const std::vector<std::string>& candidates);
};

}  // namespace engine::level
