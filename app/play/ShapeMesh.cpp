#include "app/play/ShapeMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace app {

namespace {

using engine::MeshPrimitive;
using engine::Vec3;

// Segments around the upright axis of round shapes, and rings from pole to pole of a sphere.
constexpr int AROUND = 24;
constexpr int RINGS = 12;

class MeshWriter {
public:
    // Adds a triangle of a convex solid centred on the origin, turned to face outwards.
    void Outward(const Vec3& a, Vec3 b, Vec3 c) {
        Vec3 normal = glm::cross(b - a, c - a);
        if (engine::SquaredLength(normal) < 1e-12f) {
            return;  // a sliver at a pole
        }
        if (glm::dot(normal, a + b + c) < 0) {
            std::swap(b, c);
            normal = -normal;
        }
        Add(a, b, c, glm::normalize(normal));
    }
    void Outward(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
        Outward(a, b, c);
        Outward(a, c, d);
    }
    // Adds a triangle with a given normal, wound to face along it.
    void Facing(const Vec3& a, Vec3 b, Vec3 c, const Vec3& normal) {
        if (glm::dot(glm::cross(b - a, c - a), normal) < 0) {
            std::swap(b, c);
        }
        Add(a, b, c, normal);
    }
    void Add(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& normal) {
        mesh_.vertices.push_back({a, normal});
        mesh_.vertices.push_back({b, normal});
        mesh_.vertices.push_back({c, normal});
    }
    ShapeMesh Take() { return std::move(mesh_); }

private:
    ShapeMesh mesh_;
};

float Angle(int step, int steps) {
    return 2 * std::numbers::pi_v<float> * static_cast<float>(step) / static_cast<float>(steps);
}

// A point on the ellipse of radii (rx, rz) at height y.
Vec3 Around(int step, float rx, float rz, float y) {
    const float angle = Angle(step, AROUND);
    return {std::cos(angle) * rx, y, std::sin(angle) * rz};
}

void WriteBox(MeshWriter& out, const Vec3& half) {
    std::array<Vec3, 8> corner;
    for (int i = 0; i < 8; ++i) {
        corner[i] = {(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
    }
    out.Outward(corner[0], corner[1], corner[3], corner[2]);  // -Z
    out.Outward(corner[4], corner[5], corner[7], corner[6]);  // +Z
    out.Outward(corner[0], corner[1], corner[5], corner[4]);  // -Y
    out.Outward(corner[2], corner[3], corner[7], corner[6]);  // +Y
    out.Outward(corner[0], corner[2], corner[6], corner[4]);  // -X
    out.Outward(corner[1], corner[3], corner[7], corner[5]);  // +X
}

void WriteCylinder(MeshWriter& out, const Vec3& half) {
    const Vec3 top{0, half.y, 0};
    const Vec3 bottom{0, -half.y, 0};
    for (int i = 0; i < AROUND; ++i) {
        const Vec3 lowA = Around(i, half.x, half.z, -half.y);
        const Vec3 lowB = Around(i + 1, half.x, half.z, -half.y);
        const Vec3 highA = Around(i, half.x, half.z, half.y);
        const Vec3 highB = Around(i + 1, half.x, half.z, half.y);
        out.Outward(lowA, lowB, highB, highA);
        out.Outward(top, highA, highB);
        out.Outward(bottom, lowA, lowB);
    }
}

// Rings of a sphere of radii `radius` from the south pole (ring 0) to the north pole (ring RINGS);
// the northern half is lifted by `lift` and the southern half lowered by it, which makes a capsule.
Vec3 SpherePoint(int ring, int step, const Vec3& radius, float lift) {
    const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(RINGS);
    const float y = -std::cos(polar) * radius.y;
    const float across = std::sin(polar);
    const float shift = ring * 2 < RINGS ? -lift : lift;
    return Around(step, across * radius.x, across * radius.z, y + shift);
}

void WriteRoundSolid(MeshWriter& out, const Vec3& radius, float lift) {
    for (int ring = 0; ring < RINGS; ++ring) {
        for (int i = 0; i < AROUND; ++i) {
            out.Outward(SpherePoint(ring, i, radius, lift), SpherePoint(ring, i + 1, radius, lift),
                        SpherePoint(ring + 1, i + 1, radius, lift), SpherePoint(ring + 1, i, radius, lift));
        }
    }
    if (lift > 0) {
        // The straight band between the two half spheres.
        const int equator = RINGS / 2;
        for (int i = 0; i < AROUND; ++i) {
            const Vec3 lowA = SpherePoint(equator, i, radius, -lift);
            const Vec3 lowB = SpherePoint(equator, i + 1, radius, -lift);
            out.Outward(lowA, lowB, SpherePoint(equator, i + 1, radius, lift),
                        SpherePoint(equator, i, radius, lift));
        }
    }
}

// The arrow's outline in the XZ plane, in order round its edge: the shaft from the tail, the head's
// back edge, the tip and back down the other side. The head takes the front 45 % of the length.
std::array<engine::Vec2, 7> ArrowOutline(const Vec3& half) {
    const float shaft = half.x * 0.5f;
    const float neck = half.z - 2 * half.z * 0.45f;
    return {{{-shaft, -half.z},
             {-shaft, neck},
             {-half.x, neck},
             {0, half.z},
             {half.x, neck},
             {shaft, neck},
             {shaft, -half.z}}};
}

// Not convex, so every face is given its own normal: the caps face up and down, each side faces out
// of the outline.
void WriteArrow(MeshWriter& out, const Vec3& half) {
    const auto outline = ArrowOutline(half);
    const auto at = [&](int i, float y) { return Vec3(outline[i].x, y, outline[i].y); };
    for (const float y : {half.y, -half.y}) {
        const Vec3 normal{0, y > 0 ? 1.0f : -1.0f, 0};
        out.Facing(at(0, y), at(1, y), at(5, y), normal);
        out.Facing(at(0, y), at(5, y), at(6, y), normal);
        out.Facing(at(2, y), at(3, y), at(4, y), normal);
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const int from = static_cast<int>(i);
        const int to = static_cast<int>((i + 1) % outline.size());
        const engine::Vec2 along = outline[to] - outline[from];
        const Vec3 normal = glm::normalize(Vec3(-along.y, 0, along.x));
        out.Facing(at(from, -half.y), at(to, -half.y), at(to, half.y), normal);
        out.Facing(at(from, -half.y), at(to, half.y), at(from, half.y), normal);
    }
}

}  // namespace

ShapeMesh BuildShapeMesh(MeshPrimitive primitive, const Vec3& size) {
    const Vec3 half = glm::abs(size) * 0.5f;
    MeshWriter out;
    switch (primitive) {
        case MeshPrimitive::Box:
            WriteBox(out, half);
            break;
        case MeshPrimitive::Cylinder:
            WriteCylinder(out, half);
            break;
        case MeshPrimitive::Sphere:
            WriteRoundSolid(out, half, 0);
            break;
        case MeshPrimitive::Capsule: {
            // The caps are half spheres as wide as the capsule; a capsule shorter than it is wide
            // is a squashed sphere.
            const float capRadius = std::min(half.x, half.z);
            const float lift = std::max(0.0f, half.y - capRadius);
            WriteRoundSolid(out, {half.x, std::min(half.y, capRadius), half.z}, lift);
            break;
        }
        case MeshPrimitive::Quad: {
            const Vec3 up{0, 1, 0};
            out.Facing({-half.x, 0, -half.z}, {half.x, 0, -half.z}, {half.x, 0, half.z}, up);
            out.Facing({-half.x, 0, -half.z}, {half.x, 0, half.z}, {-half.x, 0, half.z}, up);
            break;
        }
        case MeshPrimitive::Arrow:
            WriteArrow(out, half);
            break;
    }
    return out.Take();
}

}  // namespace app
