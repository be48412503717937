#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "app/autopilot/Footprint.h"

namespace app {

// A way over the ground that keeps out of the footprints on the way: the shortest line through
// their corners, inside `within` when both ends are in it. Footprints that hold either end are
// walked through (the way starts or ends in them); when the others close the goal off, the way is
// the straight line.
class Route {
public:
    static std::vector<glm::vec2> Plan(glm::vec2 from, glm::vec2 to, const std::vector<Footprint>& obstacles,
                                       const std::optional<Footprint>& within = std::nullopt);

    // The length of a way that starts at `from`.
    static float Length(glm::vec2 from, const std::vector<glm::vec2>& waypoints);
};

}  // namespace app
