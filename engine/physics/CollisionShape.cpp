/*
 * Builds the two kinds of world-space volume, computes their bounds and intersects them with rays.
 * Box and Rounded fill only the fields of their own kind, and Bounds and IntersectRay branch on
 * that kind. The box test works in the box's frame, where the faces form three pairs of parallel
 * planes; the rounded test takes the nearest hit among a cylinder and two end spheres.
 */
#include "engine/physics/CollisionShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/SegmentGeometry.h"

namespace engine {

namespace {

// Tolerance for treating a ray as parallel to a pair of box faces or to a capsule's axis.
constexpr float PARALLEL = 1e-8f;

// Nearest entry (t >= 0) of a ray from outside into a sphere.
std::optional<float> EnterSphere(const Vec3& origin, const Vec3& direction, const Vec3& center,
                                 float radius) {
    // Solves t*t + 2bt + c = 0, which relies on a unit direction. An origin 5 before the centre of
    // a sphere of radius 1 gives b = -5, c = 24, discriminant 1 and t = 4.
    const Vec3 offset = origin - center;
    const float b = glm::dot(offset, direction);
    const float c = glm::dot(offset, offset) - radius * radius;
    const float discriminant = b * b - c;
    if (discriminant < 0) {
        return std::nullopt;
    }
    const float t = -b - std::sqrt(discriminant);
    return t >= 0 ? std::optional<float>(t) : std::nullopt;
}

}  // namespace

CollisionShape CollisionShape::Box(const Vec3& center, const Quat& rotation, const Vec3& halfExtents) {
    CollisionShape shape;
    shape.kind_ = Kind::Box;
    shape.center_ = center;
    const glm::mat3 basis = glm::mat3_cast(rotation);
    shape.axes_ = {basis[0], basis[1], basis[2]};
    shape.halfExtents_ = halfExtents;
    return shape;
}

CollisionShape CollisionShape::Rounded(const Vec3& start, const Vec3& end, float radius) {
    CollisionShape shape;
    shape.kind_ = Kind::Rounded;
    shape.start_ = start;
    shape.end_ = end;
    shape.radius_ = radius;
    return shape;
}

Aabb CollisionShape::Bounds() const {
    if (kind_ == Kind::Rounded) {
        return {glm::min(start_, end_) - Vec3(radius_), glm::max(start_, end_) + Vec3(radius_)};
    }
    Vec3 extent(0);
    // Each axis adds its absolute components times its half extent: with half extents of 1, a turn
    // of 45 degrees about Z reaches about 1.41 along X and Y.
    for (int i = 0; i < 3; ++i) {
        extent += glm::abs(axes_[i]) * halfExtents_[i];
    }
    return {center_ - extent, center_ + extent};
}

// Shifts the positions of both kinds without checking which is in use; axes, extents and radius
// don't depend on position.
void CollisionShape::Translate(const Vec3& offset) {
    center_ += offset;
    start_ += offset;
    end_ += offset;
}

Vec3 CollisionShape::ToBoxFrame(const Vec3& worldPoint) const {
    const Vec3 offset = worldPoint - center_;
    return {glm::dot(offset, axes_[0]), glm::dot(offset, axes_[1]), glm::dot(offset, axes_[2])};
}

// Only turns the vector; center_ is not added, so the result is a direction or offset, not a
// point.
Vec3 CollisionShape::FromBoxFrame(const Vec3& localDirection) const {
    return axes_[0] * localDirection.x + axes_[1] * localDirection.y + axes_[2] * localDirection.z;
}

std::optional<ShapeRayHit> CollisionShape::IntersectRay(const Vec3& origin, const Vec3& direction,
                                                        float maxDistance) const {
    return kind_ == Kind::Box ? IntersectBox(origin, direction, maxDistance)
                              : IntersectRounded(origin, direction, maxDistance);
}

std::optional<ShapeRayHit> CollisionShape::IntersectBox(const Vec3& origin, const Vec3& direction,
                                                        float maxDistance) const {
    // Slabs in the box's frame: the ray is inside the box between the last entry and the first exit.
    const Vec3 localOrigin = ToBoxFrame(origin);
    const Vec3 localDirection(glm::dot(direction, axes_[0]), glm::dot(direction, axes_[1]),
                              glm::dot(direction, axes_[2]));
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces never crosses them: it either misses outright or the slab
        // sets no limit. Skipping it also avoids dividing by almost zero.
        if (std::abs(localDirection[i]) < PARALLEL) {
            if (std::abs(localOrigin[i]) > halfExtents_[i]) {
                return std::nullopt;
            }
            continue;
        }
        float near = (-halfExtents_[i] - localOrigin[i]) / localDirection[i];
        float far = (halfExtents_[i] - localOrigin[i]) / localDirection[i];
        if (near > far) {
            std::swap(near, far);
        }
        if (near > enter) {
            enter = near;
            enterAxis = i;
        }
        exit = std::min(exit, far);
    }
    // A negative entry means the origin is inside or already past the box; an entry after the exit
    // means the slabs are never shared. From x = -5 towards +X with half extent 1, entry is 4 and
    // exit 6.
    if (enterAxis < 0 || enter < 0 || enter > exit || enter > maxDistance) {
        return std::nullopt;
    }
    // The normal faces against the ray: travelling along +X hits the -X face.
    const float side = localDirection[enterAxis] > 0 ? -1.0f : 1.0f;
    return ShapeRayHit{enter, axes_[enterAxis] * side};
}

std::optional<ShapeRayHit> CollisionShape::IntersectRounded(const Vec3& origin, const Vec3& direction,
                                                            float maxDistance) const {
    // An origin in or on the volume is rejected first; otherwise a ray starting between the ends
    // could report entering an end sphere from within.
    const Vec3 nearestCore = segment_geometry::ClosestPoint(start_, end_, origin);
    if (glm::dot(origin - nearestCore, origin - nearestCore) <= radius_ * radius_) {
        return std::nullopt;
    }
    float best = std::numeric_limits<float>::infinity();
    // The cylinder around the core, then the two end spheres.
    const Vec3 axis = end_ - start_;
    const float axisSquared = glm::dot(axis, axis);
    const Vec3 fromStart = origin - start_;
    const float axisDirection = glm::dot(axis, direction);
    // Close to zero when the ray runs along the axis or both ends coincide. The cylinder is then
    // skipped, avoiding the division by a, and the end spheres supply the hit.
    const float a = axisSquared - axisDirection * axisDirection;
    if (a > PARALLEL * std::max(axisSquared, 1.0f)) {
        const float axisOrigin = glm::dot(axis, fromStart);
        const float b = axisSquared * glm::dot(direction, fromStart) - axisOrigin * axisDirection;
        const float c = axisSquared * glm::dot(fromStart, fromStart) - axisOrigin * axisOrigin -
                        radius_ * radius_ * axisSquared;
        const float discriminant = b * b - a * c;
        if (discriminant >= 0) {
            const float t = (-b - std::sqrt(discriminant)) / a;
            // Position along the axis scaled by its squared length: for a core of length 2, only
            // values between 0 and 4 lie on the cylinder wall.
            const float along = axisOrigin + t * axisDirection;
            if (t >= 0 && along > 0 && along < axisSquared) {
                best = t;
            }
        }
    }
    for (const Vec3& cap : {start_, end_}) {
        if (const auto t = EnterSphere(origin, direction, cap, radius_); t && *t < best) {
            best = *t;
        }
    }
    if (!std::isfinite(best) || best > maxDistance) {
        return std::nullopt;
    }
    const Vec3 point = origin + direction * best;
    const Vec3 outward = point - segment_geometry::ClosestPoint(start_, end_, point);
    const float length = glm::length(outward);
    // With a zero radius the hit can lie on the core itself, which has no outward direction, so
    // the normal points back along the ray.
    return ShapeRayHit{best, length > 0 ? outward / length : -direction};
}

}  // namespace engine
