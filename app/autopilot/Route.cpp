/*
 * Plans a walk round rectangles by searching a graph of their corners. Plan drops the footprints
 * that hold an end and tries the straight line; if that is blocked, FindNodes gathers the usable
 * corners, FindShortestTree links them, and Plan reads the way back from the goal. The steps share
 * the member lists, so they must run in that order, and the returned list is overwritten by the
 * next plan.
 */
#include "app/autopilot/Route.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include <glm/geometric.hpp>

namespace app {

namespace {

// A corner this far inside another footprint is no way round.
constexpr float INSIDE_TOLERANCE = 0.01f;
// Places of the two ends in `nodes_`, which FindNodes must fill first and in this order.
constexpr std::size_t FROM = 0;
constexpr std::size_t TO = 1;

bool Clear(glm::vec2 from, glm::vec2 to, const std::vector<Footprint>& obstacles) {
    return std::none_of(obstacles.begin(), obstacles.end(),
                        [&](const Footprint& obstacle) { return obstacle.Crosses(from, to); });
}

bool InsideAny(glm::vec2 point, const std::vector<Footprint>& obstacles) {
    return std::any_of(obstacles.begin(), obstacles.end(), [&](const Footprint& obstacle) {
        // Shrunk a little, so that a footprint's own corners, which lie on its edge, are not ruled
        // out by it.
        return obstacle.Widened(-INSIDE_TOLERANCE).Contains(point);
    });
}

}  // namespace

const std::vector<glm::vec2>& Route::Plan(glm::vec2 from, glm::vec2 to,
                                          const std::vector<Footprint>& obstacles,
                                          const std::optional<Footprint>& within) {
    waypoints_.clear();
    between_.clear();
    // A footprint around an end would block every segment that leaves or reaches that end through
    // its inside.
    std::copy_if(
        obstacles.begin(), obstacles.end(), std::back_inserter(between_),
        [&](const Footprint& obstacle) { return !obstacle.Contains(from) && !obstacle.Contains(to); });
    if (Clear(from, to, between_)) {
        waypoints_.push_back(to);
        return waypoints_;
    }
    // Testing the corners alone is enough to stay within: a straight line between two points of a
    // rectangle never leaves it.
    const bool keepWithin = within && within->Contains(from) && within->Contains(to);
    FindNodes(from, to, keepWithin ? within : std::nullopt);
    FindShortestTree();
    // The node count, which is no valid index, marks a node without a predecessor; here the goal
    // was never reached.
    if (previous_[TO] == nodes_.size()) {
        waypoints_.push_back(to);
        return waypoints_;
    }
    // Runs from the goal backwards and leaves the start out, hence the reversal below.
    for (std::size_t node = TO; node != FROM; node = previous_[node]) {
        waypoints_.push_back(nodes_[node]);
    }
    std::reverse(waypoints_.begin(), waypoints_.end());
    return waypoints_;
}

void Route::FindNodes(glm::vec2 from, glm::vec2 to, const std::optional<Footprint>& within) {
    nodes_.clear();
    nodes_.push_back(from);
    nodes_.push_back(to);
    for (const Footprint& obstacle : between_) {
        for (const glm::vec2 corner : obstacle.Corners()) {
            if (!InsideAny(corner, between_) && (!within || within->Contains(corner))) {
                nodes_.push_back(corner);
            }
        }
    }
}

void Route::FindShortestTree() {
    const std::size_t count = nodes_.size();
    distance_.assign(count, std::numeric_limits<float>::infinity());
    previous_.assign(count, count);
    settled_.assign(count, false);
    distance_[FROM] = 0;
    for (std::size_t round = 0; round < count; ++round) {
        std::size_t next = count;
        for (std::size_t i = 0; i < count; ++i) {
            if (!settled_[i] && (next == count || distance_[i] < distance_[next])) {
                next = i;
            }
        }
        // Once the goal is the nearest unsettled node, its distance can no longer shrink; an
        // infinite distance means that the remaining nodes are cut off.
        if (next == count || distance_[next] == std::numeric_limits<float>::infinity() || next == TO) {
            break;
        }
        settled_[next] = true;
        for (std::size_t i = 0; i < count; ++i) {
            const float through = distance_[next] + glm::distance(nodes_[next], nodes_[i]);
            // Clear scans all footprints in the way, so it is asked last, only for a link that
            // would shorten the distance.
            if (!settled_[i] && through < distance_[i] && Clear(nodes_[next], nodes_[i], between_)) {
                distance_[i] = through;
                previous_[i] = next;
            }
        }
    }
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
