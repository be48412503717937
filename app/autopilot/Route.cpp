#include "app/autopilot/Route.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include <glm/geometric.hpp>

namespace app {

namespace {

// A corner this far inside another footprint is no way round.
constexpr float INSIDE_TOLERANCE = 0.01f;
constexpr std::size_t FROM = 0;
constexpr std::size_t TO = 1;

bool Clear(glm::vec2 from, glm::vec2 to, const std::vector<Footprint>& obstacles) {
    return std::none_of(obstacles.begin(), obstacles.end(),
                        [&](const Footprint& obstacle) { return obstacle.Crosses(from, to); });
}

bool InsideAny(glm::vec2 point, const std::vector<Footprint>& obstacles) {
    return std::any_of(obstacles.begin(), obstacles.end(), [&](const Footprint& obstacle) {
        return obstacle.Widened(-INSIDE_TOLERANCE).Contains(point);
    });
}

// The ends, then every corner that lies outside all footprints and inside `within`.
std::vector<glm::vec2> Nodes(glm::vec2 from, glm::vec2 to, const std::vector<Footprint>& obstacles,
                             const std::optional<Footprint>& within) {
    std::vector<glm::vec2> nodes{from, to};
    for (const Footprint& obstacle : obstacles) {
        for (const glm::vec2 corner : obstacle.Corners()) {
            if (!InsideAny(corner, obstacles) && (!within || within->Contains(corner))) {
                nodes.push_back(corner);
            }
        }
    }
    return nodes;
}

// Shortest distances from FROM over clear segments (Dijkstra); each node's predecessor.
std::vector<std::size_t> ShortestTree(const std::vector<glm::vec2>& nodes,
                                      const std::vector<Footprint>& obstacles) {
    const std::size_t count = nodes.size();
    std::vector<float> distance(count, std::numeric_limits<float>::infinity());
    std::vector<std::size_t> previous(count, count);
    std::vector<bool> settled(count, false);
    distance[FROM] = 0;
    for (std::size_t round = 0; round < count; ++round) {
        std::size_t next = count;
        for (std::size_t i = 0; i < count; ++i) {
            if (!settled[i] && (next == count || distance[i] < distance[next])) {
                next = i;
            }
        }
        if (next == count || distance[next] == std::numeric_limits<float>::infinity() || next == TO) {
            break;
        }
        settled[next] = true;
        for (std::size_t i = 0; i < count; ++i) {
            const float through = distance[next] + glm::distance(nodes[next], nodes[i]);
            if (!settled[i] && through < distance[i] && Clear(nodes[next], nodes[i], obstacles)) {
                distance[i] = through;
                previous[i] = next;
            }
        }
    }
    return previous;
}

}  // namespace

std::vector<glm::vec2> Route::Plan(glm::vec2 from, glm::vec2 to, const std::vector<Footprint>& obstacles,
                                   const std::optional<Footprint>& within) {
    std::vector<Footprint> between;
    std::copy_if(
        obstacles.begin(), obstacles.end(), std::back_inserter(between),
        [&](const Footprint& obstacle) { return !obstacle.Contains(from) && !obstacle.Contains(to); });
    if (Clear(from, to, between)) {
        return {to};
    }
    const bool keepWithin = within && within->Contains(from) && within->Contains(to);
    const std::vector<glm::vec2> nodes = Nodes(from, to, between, keepWithin ? within : std::nullopt);
    const std::vector<std::size_t> previous = ShortestTree(nodes, between);
    if (previous[TO] == nodes.size()) {
        return {to};
    }
    std::vector<glm::vec2> waypoints;
    for (std::size_t node = TO; node != FROM; node = previous[node]) {
        waypoints.push_back(nodes[node]);
    }
    std::reverse(waypoints.begin(), waypoints.end());
    return waypoints;
}

float Route::Length(glm::vec2 from, const std::vector<glm::vec2>& waypoints) {
    float length = 0;
    for (const glm::vec2 waypoint : waypoints) {
        length += glm::distance(from, waypoint);
        from = waypoint;
    }
    return length;
}

}  // namespace app
