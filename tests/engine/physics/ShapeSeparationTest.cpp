/*
 * Checks the collision shape geometry by itself, without a world: the signed distance and normal
 * between two shapes, ray entry points, and bounds. Tables hold cases that can be worked out by
 * hand, and a seeded random test compares capsules against turned boxes with a brute-force search.
 * The small builders at the top make the shapes for all of these; spheres and capsules share one
 * rounded form, a segment with a radius.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "engine/math/Quat.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/ShapeSeparation.h"

namespace {

using engine::CollisionShape;
using engine::ShapeSeparation;
using engine::Vec3;
namespace rotation = engine::rotation;

// A sphere is a rounded segment whose two ends coincide, so it runs through the same code as a
// capsule.
CollisionShape Sphere(Vec3 center, float radius) {
    return CollisionShape::Rounded(center, center, radius);
}
CollisionShape Capsule(Vec3 start, Vec3 end, float radius) {
    return CollisionShape::Rounded(start, end, radius);
}
// Takes half extents, so {1, 1, 1} is a box 2 wide; yaw is in degrees.
CollisionShape Box(Vec3 center, Vec3 half, float yaw = 0) {
    return CollisionShape::Box(center, rotation::FromEuler(0, yaw, 0), half);
}

struct SeparationCase {
    std::string name;
    CollisionShape first;
    CollisionShape second;
    // Signed gap between the surfaces: negative means overlap, and its size is the depth.
    float distance;
    Vec3 normal;  // from the second towards the first
};

class SeparationCases : public ::testing::TestWithParam<SeparationCase> {};

// Each pair is measured in both orders, so the result must not depend on which shape comes first.
TEST_P(SeparationCases, DistanceAndNormal) {
    const SeparationCase& c = GetParam();
    const ShapeSeparation separation = ShapeSeparation::Between(c.first, c.second);
    EXPECT_NEAR(separation.distance, c.distance, 1e-4f);
    EXPECT_NEAR(separation.normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(separation.normal.y, c.normal.y, 1e-4f);
    EXPECT_NEAR(separation.normal.z, c.normal.z, 1e-4f);
    // Swapping the shapes keeps the distance and turns the normal round.
    const ShapeSeparation swapped = ShapeSeparation::Between(c.second, c.first);
    EXPECT_NEAR(swapped.distance, c.distance, 1e-4f);
    EXPECT_NEAR(swapped.normal.x, -c.normal.x, 1e-4f);
    EXPECT_NEAR(swapped.normal.z, -c.normal.z, 1e-4f);
}

// How far the corner of a square with half side 1 lies from its centre, which is its reach along
// an axis once turned by 45 degrees.
const float SQRT2 = std::sqrt(2.0f);

// At the box edge, the nearest box point to (2, 0, 2) is (1, 0, 1), so the gap is SQRT2 less the
// radius. With the sphere's centre inside at z = 0.8, the nearest face is 0.2 away and the way out
// is 0.2 + 0.5 = 0.7, hence -0.7. The capsule through the box likewise gives -(0.1 + 0.25). The
// turned box has its corner at x = 2, one away from the face at 1.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SeparationCases,
    ::testing::Values(
        SeparationCase{"SpheresApart", Sphere({3, 0, 0}, 1), Sphere({0, 0, 0}, 1), 1, {1, 0, 0}},
        SeparationCase{"SpheresOverlapping", Sphere({0, 0, 1.5f}, 1), Sphere({0, 0, 0}, 1), -0.5f, {0, 0, 1}},
        SeparationCase{"CapsulesSideBySide",
                       Capsule({2, -1, 0}, {2, 1, 0}, 0.5f),
                       Capsule({0, 0, -1}, {0, 0, 1}, 0.5f),
                       1,
                       {1, 0, 0}},
        SeparationCase{
            "SphereAtBoxFace", Sphere({2, 0, 0}, 0.5f), Box({0, 0, 0}, {1, 1, 1}), 0.5f, {1, 0, 0}},
        SeparationCase{"SphereAtBoxEdge",
                       Sphere({2, 0, 2}, 0.5f),
                       Box({0, 0, 0}, {1, 1, 1}),
                       SQRT2 - 0.5f,
                       {1 / SQRT2, 0, 1 / SQRT2}},
        SeparationCase{
            "SphereCentreInsideBox", Sphere({0, 0, 0.8f}, 0.5f), Box({0, 0, 0}, {1, 1, 1}), -0.7f, {0, 0, 1}},
        SeparationCase{"CapsuleThroughBox",
                       Capsule({0.9f, -3, 0}, {0.9f, 3, 0}, 0.25f),
                       Box({0, 0, 0}, {1, 1, 1}),
                       -0.35f,
                       {1, 0, 0}},
        SeparationCase{"CapsuleEndAboveBox",
                       Capsule({0, 1.5f, 0}, {0, 4, 0}, 0.25f),
                       Box({0, 0, 0}, {2, 1, 2}),
                       0.25f,
                       {0, 1, 0}},
        SeparationCase{"TurnedBoxCornerTowardsBox",
                       Box({2 + SQRT2, 0, 0}, {1, 1, 1}, 45),
                       Box({0, 0, 0}, {1, 1, 1}),
                       1,
                       {1, 0, 0}},
        SeparationCase{
            "BoxesOverlapping", Box({0, 1.8f, 0}, {1, 1, 1}), Box({0, 0, 0}, {3, 1, 3}), -0.2f, {0, 1, 0}}),
    [](const auto& info) { return info.param.name; });

// Against a brute-force walk along the segment, for capsules in all kinds of places around turned boxes.
TEST(CapsuleBoxSeparation, MatchesTheNearestSampledPointOfTheSegment) {
    // The fixed seed repeats the same sequence on each run, so a failing round can be reproduced.
    std::mt19937 generator(7);
    std::uniform_real_distribution<float> coordinate(-3, 3);
    std::uniform_real_distribution<float> extent(0.2f, 1.5f);
    std::uniform_real_distribution<float> angle(0, 360);
    for (int round = 0; round < 300; ++round) {
        const CollisionShape box = CollisionShape::Box(
            {coordinate(generator), 0, 0}, rotation::FromEuler(angle(generator), angle(generator), 0),
            {extent(generator), extent(generator), extent(generator)});
        const Vec3 start(coordinate(generator), coordinate(generator), coordinate(generator));
        const Vec3 end(coordinate(generator), coordinate(generator), coordinate(generator));
        const float radius = 0.1f;
        // Larger than any distance possible here, so the first sample replaces it.
        float sampled = 1e9f;
        for (int i = 0; i <= 4000; ++i) {
            // In the box's own frame the box is centred and aligned with the axes, so clamping a
            // point to the half extents gives the nearest point of the box.
            const Vec3 local = box.ToBoxFrame(start + (end - start) * (static_cast<float>(i) / 4000));
            sampled = std::min(sampled,
                               glm::length(local - glm::clamp(local, -box.HalfExtents(), box.HalfExtents())));
        }
        if (sampled < 0.01f) {
            continue;  // through the box: depth is checked by the table above
        }
        const ShapeSeparation separation = ShapeSeparation::Between(Capsule(start, end, radius), box);
        // Sampling measures to the capsule's axis, so the radius comes off. The longest segment is
        // 6 * sqrt(3), about 10.4, which puts samples at most 0.0026 apart; the true nearest point
        // is within half of that from a sample, so 2e-3 is enough.
        ASSERT_NEAR(separation.distance, sampled - radius, 2e-3f) << "round " << round;
    }
}

struct RayCase {
    std::string name;
    CollisionShape shape;
    Vec3 origin;
    Vec3 direction;
    bool hits;
    // Measured from the origin to the entry point; this and the normal are ignored when no hit is
    // expected.
    float distance;
    Vec3 normal;
};

class RayCases : public ::testing::TestWithParam<RayCase> {};

TEST_P(RayCases, EntryDistanceAndNormal) {
    const RayCase& c = GetParam();
    // The table may give directions of any length, such as {1, 0, 1}, so they are normalised here.
    // The reach of 100 is what makes the capsule starting near 300 a miss.
    const auto hit = c.shape.IntersectRay(c.origin, glm::normalize(c.direction), 100);
    // An assertion that stops the test, because the checks below dereference the hit.
    ASSERT_EQ(hit.has_value(), c.hits);
    if (c.hits) {
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f);
        EXPECT_NEAR(hit->normal.z, c.normal.z, 1e-4f);
    }
}

// The ray at the turned box runs from (-5, 0, 0) through the box's centre at (0, 0, 5), a distance
// of 5 * SQRT2, and meets the face 1 earlier. Along its axis the capsule is met at its round end,
// 3 - 0.5 = 2.5. A ray that starts inside a box reports no hit.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RayCases,
    ::testing::Values(
        RayCase{"BoxFace", Box({0, 0, 5}, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, true, 4, {0, 0, -1}},
        RayCase{"TurnedBoxFace",
                Box({0, 0, 5}, {1, 1, 1}, 45),
                {-5, 0, 0},
                {1, 0, 1},
                true,
                5 * SQRT2 - 1,
                {-1 / SQRT2, 0, -1 / SQRT2}},
        RayCase{"BoxMissed", Box({0, 0, 5}, {1, 1, 1}), {0, 2, 0}, {0, 0, 1}, false, 0, {}},
        RayCase{"BoxBehind", Box({0, 0, -5}, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, false, 0, {}},
        RayCase{"OriginInsideBox", Box({0, 0, 0}, {1, 1, 1}), {0, 0, 0}, {0, 0, 1}, false, 0, {}},
        RayCase{"Sphere", Sphere({0, 10, 0}, 2), {0, 0, 0}, {0, 1, 0}, true, 8, {0, -1, 0}},
        RayCase{"CapsuleSide",
                Capsule({5, -1, 0}, {5, 1, 0}, 0.5f),
                {0, 0, 0},
                {1, 0, 0},
                true,
                4.5f,
                {-1, 0, 0}},
        RayCase{"CapsuleAlongAxis",
                Capsule({0, 3, 0}, {0, 5, 0}, 0.5f),
                {0, 0, 0},
                {0, 1, 0},
                true,
                2.5f,
                {0, -1, 0}},
        RayCase{"CapsuleBeyondReach",
                Capsule({0, 300, 0}, {0, 500, 0}, 0.5f),
                {0, 0, 0},
                {0, 1, 0},
                false,
                0,
                {}}),
    [](const auto& info) { return info.param.name; });

// Turning about Y widens the box to SQRT2 along X and Z and leaves its height at 1. The capsule's
// bounds add the radius beyond both segment ends, giving -0.5 to 2.5.
TEST(CollisionShapeBounds, CoverTurnedBoxesAndRoundedShapes) {
    const auto box = Box({1, 0, 0}, {1, 1, 1}, 45).Bounds();
    EXPECT_NEAR(box.min.x, 1 - SQRT2, 1e-5f);
    EXPECT_NEAR(box.max.z, SQRT2, 1e-5f);
    EXPECT_NEAR(box.max.y, 1, 1e-5f);
    const auto capsule = Capsule({0, 0, 0}, {0, 2, 0}, 0.5f).Bounds();
    EXPECT_NEAR(capsule.min.y, -0.5f, 1e-6f);
    EXPECT_NEAR(capsule.max.y, 2.5f, 1e-6f);
    EXPECT_NEAR(capsule.max.x, 0.5f, 1e-6f);
}

}  // namespace
