#include "app/play/ShapeMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>

#include "app/play/ShapeDetail.h"

namespace app {

namespace {

using engine::MeshPrimitive;
using engine::Vec3;

// How finely a round shape is cut (see ShapeDetail).
struct RoundCut {
    int around;
    int rings;
};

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

// A point on the ellipse of radii (rx, rz) at height y, `step` of `steps` round it.
Vec3 Around(int step, int steps, float rx, float rz, float y) {
    const float angle = Angle(step, steps);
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

void WriteCylinder(MeshWriter& out, const Vec3& half, int around) {
    const Vec3 top{0, half.y, 0};
    const Vec3 bottom{0, -half.y, 0};
    for (int i = 0; i < around; ++i) {
        const Vec3 lowA = Around(i, around, half.x, half.z, -half.y);
        const Vec3 lowB = Around(i + 1, around, half.x, half.z, -half.y);
        const Vec3 highA = Around(i, around, half.x, half.z, half.y);
        const Vec3 highB = Around(i + 1, around, half.x, half.z, half.y);
        out.Outward(lowA, lowB, highB, highA);
        out.Outward(top, highA, highB);
        out.Outward(bottom, lowA, lowB);
    }
}

// Rings of a sphere of radii `radius` from the south pole (ring 0) to the north pole (ring
// cut.rings, an even number); the northern half is lifted by `lift` and the southern half lowered by
// it, which makes a capsule.
Vec3 SpherePoint(int ring, int step, const RoundCut& cut, const Vec3& radius, float lift) {
    const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(cut.rings);
    const float y = -std::cos(polar) * radius.y;
    const float across = std::sin(polar);
    const float shift = ring * 2 < cut.rings ? -lift : lift;
    return Around(step, cut.around, across * radius.x, across * radius.z, y + shift);
}

void WriteRoundSolid(MeshWriter& out, const RoundCut& cut, const Vec3& radius, float lift) {
    const auto at = [&](int ring, int step, float ringLift) {
        return SpherePoint(ring, step, cut, radius, ringLift);
    };
    for (int ring = 0; ring < cut.rings; ++ring) {
        for (int i = 0; i < cut.around; ++i) {
            out.Outward(at(ring, i, lift), at(ring, i + 1, lift), at(ring + 1, i + 1, lift),
                        at(ring + 1, i, lift));
        }
    }
    if (lift > 0) {
        // The straight band between the two half spheres.
        const int equator = cut.rings / 2;
        for (int i = 0; i < cut.around; ++i) {
            out.Outward(at(equator, i, -lift), at(equator, i + 1, -lift), at(equator, i + 1, lift),
                        at(equator, i, lift));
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

ShapeMesh BuildShapeMesh(MeshPrimitive primitive, const Vec3& size, int detail) {
    const Vec3 half = glm::abs(size) * 0.5f;
    const RoundCut cut{ShapeDetail::Around(detail), ShapeDetail::Rings(detail)};
    MeshWriter out;
    switch (primitive) {
        case MeshPrimitive::Box:
            WriteBox(out, half);
            break;
        case MeshPrimitive::Cylinder:
            WriteCylinder(out, half, cut.around);
            break;
        case MeshPrimitive::Sphere:
            WriteRoundSolid(out, cut, half, 0);
            break;
        case MeshPrimitive::Capsule: {
            // The caps are half spheres as wide as the capsule; a capsule shorter than it is wide
            // is a squashed sphere.
            const float capRadius = std::min(half.x, half.z);
            const float lift = std::max(0.0f, half.y - capRadius);
            WriteRoundSolid(out, cut, {half.x, std::min(half.y, capRadius), half.z}, lift);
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

IndexedShapeMesh ShareCorners(const ShapeMesh& mesh) {
    IndexedShapeMesh shared;
    // Corners by their place, bit for bit: what one place holds, with each corner's normal.
    std::map<std::array<float, 3>, std::vector<std::uint32_t>> atPlace;
    const auto place = [](const Vec3& p) { return std::array<float, 3>{p.x, p.y, p.z}; };
    const auto add = [&](const ShapeMesh::Vertex& vertex) {
        const auto index = static_cast<std::uint32_t>(shared.vertices.size());
        shared.vertices.push_back(vertex);
        atPlace[place(vertex.position)].push_back(index);
        return index;
    };
    const auto withNormal = [&](const Vec3& position, const Vec3& normal) -> std::optional<std::uint32_t> {
        const auto found = atPlace.find(place(position));
        if (found != atPlace.end()) {
            for (const std::uint32_t index : found->second) {
                // The two triangles of a flat quad differ in the last bits of their normals.
                if (glm::dot(shared.vertices[index].normal, normal) > 1 - 1e-6f) {
                    return index;
                }
            }
        }
        return std::nullopt;
    };
    for (std::size_t first = 0; first + 2 < mesh.vertices.size(); first += 3) {
        std::array<ShapeMesh::Vertex, 3> corner{mesh.vertices[first], mesh.vertices[first + 1],
                                                mesh.vertices[first + 2]};
        const Vec3 normal = corner[0].normal;
        // Turning the triangle keeps its winding. The last corner is one that already carries the
        // normal, else one at a place that holds no corner yet (which then carries it), so that
        // every place is the last corner of one triangle's normal where it can be.
        const auto turnUntil = [&](auto fits) {
            for (int turn = 0; turn < 3; ++turn) {
                if (fits(corner[2].position)) {
                    return true;
                }
                std::rotate(corner.begin(), corner.begin() + 1, corner.end());
            }
            return false;
        };
        if (!turnUntil([&](const Vec3& p) { return withNormal(p, normal).has_value(); })) {
            turnUntil([&](const Vec3& p) { return !atPlace.contains(place(p)); });
        }
        for (int k = 0; k < 2; ++k) {
            const auto found = atPlace.find(place(corner[static_cast<std::size_t>(k)].position));
            shared.indices.push_back(found != atPlace.end() ? found->second.front()
                                                            : add(corner[static_cast<std::size_t>(k)]));
        }
        const std::optional<std::uint32_t> last = withNormal(corner[2].position, normal);
        shared.indices.push_back(last.has_value() ? *last : add(corner[2]));
    }
    return shared;
}

bool IsRound(MeshPrimitive primitive) {
    return primitive == MeshPrimitive::Sphere || primitive == MeshPrimitive::Capsule ||
           primitive == MeshPrimitive::Cylinder;
}

ShapeMeshFit FitShapeMesh(MeshPrimitive primitive, const Vec3& size) {
    const Vec3 extent = glm::abs(size);
    switch (primitive) {
        case MeshPrimitive::Capsule:
            return {extent, Vec3(1)};
        case MeshPrimitive::Quad:
            // Flat: nothing to stretch along its normal.
            return {Vec3(1, 0, 1), Vec3(extent.x, 1, extent.z)};
        default:
            return {Vec3(1), extent};
    }
}

}  // namespace app
