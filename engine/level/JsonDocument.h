#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::level {

class Diagnostics;

// Parses the text of a level file, reporting malformed JSON with its line and column and every
// key that appears twice in one object (the JSON library would silently keep the last).
class JsonDocument {
public:
    static std::optional<nlohmann::json> Parse(std::string_view text, Diagnostics& diagnostics);
};

}  // namespace engine::level
