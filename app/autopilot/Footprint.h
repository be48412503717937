#pragma once

#include <array>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/scene/SceneObject.h"

namespace app {

// Where a volume meets the ground: an upright rectangle along the world axes on the ground plane,
// x and z of the world in the two coordinates.
struct Footprint {
    glm::vec2 min{0, 0};
    glm::vec2 max{0, 0};

    // The ground under the object's collider, none without one. A turned box gives the rectangle
    // around it.
    static std::optional<Footprint> Of(const engine::SceneObject& object);
    // The ground spot of a world position.
    static glm::vec2 Ground(const engine::Vec3& position) { return {position.x, position.z}; }
    // Half the width of the object's footprint, 0 without a collider: how far a body reaches from
    // its middle.
    static float RadiusOf(const engine::SceneObject& object);

    glm::vec2 Center() const { return (min + max) * 0.5f; }
    Footprint Widened(float margin) const { return {min - margin, max + margin}; }
    std::array<glm::vec2, 4> Corners() const;
    // Inside or on the edge.
    bool Contains(glm::vec2 point) const;
    // The part in both; none when they do not meet.
    std::optional<Footprint> Overlap(const Footprint& other) const;
    // Whether the segment runs through the inside; running along an edge or touching a corner
    // does not count.
    bool Crosses(glm::vec2 from, glm::vec2 to) const;
    // The spot inside, at least `inset` from the edges where it is wide enough, closest to a point.
    glm::vec2 NearestInside(glm::vec2 point, float inset) const;
    // The closest spot `gap` beyond the nearest edge, seen from a point inside.
    glm::vec2 NearestOutside(glm::vec2 point, float gap) const;
};

}  // namespace app
