#pragma once

#include <array>
#include <optional>

#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/physics/Aabb.h"

namespace engine {

// Where a ray enters a shape: the distance along the (unit) ray and the outward surface normal.
struct ShapeRayHit {
    float distance = 0;
    Vec3 normal{0, 1, 0};
};

// A collider's volume in world space: an oriented box, or a segment swept by a radius (a sphere
// when both ends meet, a capsule otherwise). Every collider kind reduces to one of the two, so the
// exact tests only need three pairings.
class CollisionShape {
public:
    enum class Kind { Box, Rounded };

    static CollisionShape Box(const Vec3& center, const Quat& rotation, const Vec3& halfExtents);
    static CollisionShape Rounded(const Vec3& start, const Vec3& end, float radius);

    Kind ShapeKind() const { return kind_; }
    // Box: centre, unit axes and half extents along them.
    const Vec3& Center() const { return center_; }
    const std::array<Vec3, 3>& Axes() const { return axes_; }
    const Vec3& HalfExtents() const { return halfExtents_; }
    // Rounded: the core segment and the radius around it.
    const Vec3& Start() const { return start_; }
    const Vec3& End() const { return end_; }
    float Radius() const { return radius_; }

    Aabb Bounds() const;
    void Translate(const Vec3& offset);
    // A box point in the box's own frame and back.
    Vec3 ToBoxFrame(const Vec3& worldPoint) const;
    Vec3 FromBoxFrame(const Vec3& localDirection) const;

    // First entry of the ray into the shape within `maxDistance`; a ray that starts inside the shape
    // does not hit it. `direction` must be unit length.
    std::optional<ShapeRayHit> IntersectRay(const Vec3& origin, const Vec3& direction,
                                            float maxDistance) const;

private:
    std::optional<ShapeRayHit> IntersectBox(const Vec3& origin, const Vec3& direction,
                                            float maxDistance) const;
    std::optional<ShapeRayHit> IntersectRounded(const Vec3& origin, const Vec3& direction,
                                                float maxDistance) const;

    Kind kind_ = Kind::Box;
    Vec3 center_{0, 0, 0};
    std::array<Vec3, 3> axes_{Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
    Vec3 halfExtents_{0, 0, 0};
    Vec3 start_{0, 0, 0};
    Vec3 end_{0, 0, 0};
    float radius_ = 0;
};

}  // namespace engine
