/*
 * Reduces a collider to a flat rectangle on the ground and answers the geometric questions that
 * picking spots and planning ways raise. A rectangle's y holds the world's z throughout. Contains
 * and Overlap count the edges in, while Crosses pulls them slightly inward, so a way may run along
 * an edge whose points Contains still claims.
 */
#include "app/autopilot/Footprint.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>

#include "engine/physics/Collider.h"

namespace app {

namespace {

// How far inside the edges a segment must reach to count as crossing, so that a way along an
// edge or round a corner is free.
constexpr float EDGE_TOLERANCE = 0.01f;
// A smaller change along an axis is taken as none, which keeps Crosses from dividing by zero.
constexpr float PARALLEL = 1e-6f;

}  // namespace

std::optional<Footprint> Footprint::Of(const engine::SceneObject& object) {
    const auto* collider = object.Get<engine::Collider>();
    if (collider == nullptr) {
        return std::nullopt;
    }
    const engine::Aabb bounds = collider->WorldShape().Bounds();
    return Footprint{{bounds.min.x, bounds.min.z}, {bounds.max.x, bounds.max.z}};
}

float Footprint::RadiusOf(const engine::SceneObject& object) {
    const std::optional<Footprint> footprint = Of(object);
    // Only the extent along x counts, so a body is taken to be as deep as it is wide.
    return footprint ? (footprint->max.x - footprint->min.x) * 0.5f : 0;
}

std::array<glm::vec2, 4> Footprint::Corners() const {
    return {min, glm::vec2(max.x, min.y), max, glm::vec2(min.x, max.y)};
}

bool Footprint::Contains(glm::vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

std::optional<Footprint> Footprint::Overlap(const Footprint& other) const {
    const Footprint overlap{glm::max(min, other.min), glm::min(max, other.max)};
    // Footprints that merely share an edge still overlap, in a rectangle of no width.
    if (overlap.min.x > overlap.max.x || overlap.min.y > overlap.max.y) {
        return std::nullopt;
    }
    return overlap;
}

bool Footprint::Crosses(glm::vec2 from, glm::vec2 to) const {
    const glm::vec2 low = min + EDGE_TOLERANCE;
    const glm::vec2 high = max - EDGE_TOLERANCE;
    const glm::vec2 direction = to - from;
    // Shares of the segment, 0 at `from` and 1 at `to`, that each axis narrows to the stretch
    // between its two edges. From (-1, 1) to (3, 1) through a square from 0 to 2, x leaves about
    // 0.25 to 0.75 and y, being parallel, changes nothing.
    float enter = 0;
    float exit = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(direction[axis]) < PARALLEL) {
            if (from[axis] <= low[axis] || from[axis] >= high[axis]) {
                return false;
            }
            continue;
        }
        float near = (low[axis] - from[axis]) / direction[axis];
        float far = (high[axis] - from[axis]) / direction[axis];
        if (near > far) {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        exit = std::min(exit, far);
    }
    return enter < exit;
}

glm::vec2 Footprint::NearestInside(glm::vec2 point, float inset) const {
    // Neither bound passes the middle, so the clamp stays valid on narrow ground: 0.4 wide with an
    // inset of 0.3 gives the middle, 0.2, for both.
    const glm::vec2 low = glm::min(min + inset, Center());
    const glm::vec2 high = glm::max(max - inset, Center());
    return glm::clamp(point, low, high);
}

glm::vec2 Footprint::NearestOutside(glm::vec2 point, float gap) const {
    const std::array<float, 4> distances = {point.x - min.x, max.x - point.x, point.y - min.y,
                                            max.y - point.y};
    // On a tie the first edge listed wins.
    const auto nearest = std::min_element(distances.begin(), distances.end()) - distances.begin();
    switch (nearest) {
        case 0:
            return {min.x - gap, point.y};
        case 1:
            return {max.x + gap, point.y};
        case 2:
            return {point.x, min.y - gap};
        default:
            return {point.x, max.y + gap};
    }
}

}  // namespace app
