#include "engine/level/NameSuggestion.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/level/MessageText.h"

namespace engine::level {

namespace {

// Past this length a name is no misspelling worth guessing at, and comparing it would cost.
constexpr std::size_t MAX_SUGGESTED_LENGTH = 64;

// Edit distance in half steps (a change of case costs 1, any other edit 2), or none once it
// exceeds `limit`.
std::optional<std::size_t> Distance(std::string_view a, std::string_view b, std::size_t limit) {
    std::vector<std::size_t> previous(b.size() + 1);
    std::vector<std::size_t> current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        previous[j] = 2 * j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = 2 * i;
        std::size_t rowBest = current[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const char x = a[i - 1];
            const char y = b[j - 1];
            const std::size_t change = x == y ? 0
                                              : (std::tolower(static_cast<unsigned char>(x)) ==
                                                         std::tolower(static_cast<unsigned char>(y))
                                                     ? 1
                                                     : 2);
            current[j] = std::min({previous[j] + 2, current[j - 1] + 2, previous[j - 1] + change});
            rowBest = std::min(rowBest, current[j]);
        }
        if (rowBest > limit) {
            return std::nullopt;  // every later row only grows
        }
        std::swap(previous, current);
    }
    return previous[b.size()] <= limit ? std::optional(previous[b.size()]) : std::nullopt;
}

}  // namespace

std::string NameSuggestion::Closest(std::string_view name, const std::vector<std::string>& candidates) {
    if (name.size() > MAX_SUGGESTED_LENGTH || candidates.size() > MAX_CANDIDATES) {
        return {};
    }
    // Up to two edits, or a third of the name for long names.
    const std::size_t limit = 2 * std::max<std::size_t>(2, name.size() / 3);
    std::string best;
    std::size_t bestDistance = limit + 1;
    for (const std::string& candidate : candidates) {
        // Each letter one has more than the other is an edit: names of other lengths cannot be near.
        const std::size_t lengthGap =
            candidate.size() > name.size() ? candidate.size() - name.size() : name.size() - candidate.size();
        if (2 * lengthGap >= bestDistance) {
            continue;
        }
        const auto distance = Distance(name, candidate, bestDistance - 1);
        if (distance && *distance < bestDistance) {
            bestDistance = *distance;
            best = candidate;
        }
    }
    return best;
}

std::string NameSuggestion::DidYouMean(std::string_view name, const std::vector<std::string>& candidates) {
    const std::string closest = Closest(name, candidates);
    return closest.empty() ? std::string() : "; did you mean " + MessageText::Quoted(closest) + "?";
}

}  // namespace engine::level
