#include "engine/scene/ComponentLineups.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

// By line-up number, the longer line-ups made from it so far: (type added, their number). Few
// objects vary much, so each list is short and searched in order.
std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>>& Extensions() {
    static std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>> extensions(1);
    return extensions;
}

}  // namespace

std::uint32_t ComponentLineups::With(std::uint32_t lineup, std::uint32_t type) {
    if (lineup == UNSETTLED) {
        return UNSETTLED;
    }
    auto& extensions = Extensions();
    for (const auto& [added, longer] : extensions[lineup]) {
        if (added == type) {
            return longer;
        }
    }
    const auto longer = static_cast<std::uint32_t>(extensions.size());
    extensions.emplace_back();
    extensions[lineup].emplace_back(type, longer);
    return longer;
}

}  // namespace engine
