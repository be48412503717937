#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "app/autopilot/Footprint.h"

namespace app {

// A way over the ground that keeps out of the footprints on the way: the shortest line through
// their corners, inside `within` when both ends are in it. Footprints that hold either end are
// walked through (the way starts or ends in them); when the others close the goal off, the way is
// the straight line. A route keeps its working lists from one plan to the next, so that planning
// again allocates nothing once they have grown to the station's size.
class Route {
public:
    // The way from `from` to `to`, its last waypoint `to`; it holds until the next plan.
    const std::vector<glm::vec2>& Plan(glm::vec2 from, glm::vec2 to, const std::vector<Footprint>& obstacles,
                                       const std::optional<Footprint>& within = std::nullopt);

    // The length of a way that starts at `from`.
    static float Length(glm::vec2 from, const std::vector<glm::vec2>& waypoints);

private:
    // The ends, then every corner that lies outside all footprints in the way and inside `within`.
    void FindNodes(glm::vec2 from, glm::vec2 to, const std::optional<Footprint>& within);
    // Shortest distances from the start over clear segments (Dijkstra); each node's predecessor.
    void FindShortestTree();

    // The footprints in the way: those holding neither end.
    std::vector<Footprint> between_;
    std::vector<glm::vec2> nodes_;
    std::vector<float> distance_;
    std::vector<std::size_t> previous_;
    std::vector<bool> settled_;
    std::vector<glm::vec2> waypoints_;
};

}  // namespace app
