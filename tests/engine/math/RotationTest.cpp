/*
 * Pins down the rotation conventions that other code relies on: angles in degrees, +Z forward, +X
 * right, +Y up, and Euler angles ordered as pitch, yaw, roll. Conversions are tested both by what
 * they do to vectors and by round trips. Where several Euler triples can describe one rotation,
 * the rotations are compared instead of the angles.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/math/Quat.h"

namespace {

using engine::Quat;
using engine::Vec3;
namespace rotation = engine::rotation;

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One rotation in degrees, a vector to turn by it, and where that vector must end up.
struct AxisCase {
    Vec3 euler;
    Vec3 input;
    Vec3 expected;
};

TEST(Rotation, AxisConventions) {
    const AxisCase cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // yaw turns forward to the right
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // pitch turns forward down
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // roll turns right up
        {{0, -90, 0}, {0, 0, 1}, {-1, 0, 0}}, {{0, 180, 0}, {1, 0, 0}, {-1, 0, 0}},
    };
    for (const AxisCase& c : cases) {
        ExpectNear(rotation::FromEuler(c.euler) * c.input, c.expected);
    }
}

TEST(Rotation, EulerOrderIsRollThenPitchThenYaw) {
    // In a quaternion product the rightmost factor acts first, so the expected value rolls by 50,
    // pitches by 30, then yaws by 40.
    const Quat combined = rotation::FromEuler(30, 40, 50);
    const Quat expected = rotation::AngleAxis(40, {0, 1, 0}) * rotation::AngleAxis(30, {1, 0, 0}) *
                          rotation::AngleAxis(50, {0, 0, 1});
    EXPECT_NEAR(rotation::Angle(combined, expected), 0.0f, 1e-2f);
}

TEST(Rotation, EulerReadBackLiesInZeroTo360) {
    const struct {
        Vec3 in;
        Vec3 out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{10, 20, 30}, {10, 20, 30}},     {{0, -90, 0}, {0, 270, 0}},
        {{-10, 0, 0}, {350, 0, 0}},       {{0, 370, 0}, {0, 10, 0}},        {{0, 0, -45}, {0, 0, 315}},
        {{45, 180, 270}, {45, 180, 270}}, {{0, 359.5f, 0}, {0, 359.5f, 0}},
    };
    for (const auto& c : cases) {
        // Input pitches stay well within 90 degrees of level, so the triple is unique once
        // wrapped: a pitch of -10 reads as 350.
        const Vec3 read = rotation::ToEuler(rotation::FromEuler(c.in));
        ExpectNear(read, c.out, 2e-3f);
        for (float angle : {read.x, read.y, read.z}) {
            EXPECT_GE(angle, 0.0f);
            EXPECT_LT(angle, 360.0f);
        }
    }
}

TEST(Rotation, EulerRoundTripsThroughRotations) {
    for (float x = -80; x <= 80; x += 20) {
        for (float y = 0; y < 360; y += 45) {
            for (float z = 0; z < 360; z += 60) {
                const Quat q = rotation::FromEuler(x, y, z);
                EXPECT_LT(rotation::Angle(q, rotation::FromEuler(rotation::ToEuler(q))), 0.05f);
            }
        }
    }
}

// At a pitch of 90 or -90, yaw and roll turn about the same line, so the angles read back may
// differ from 30 and 20. Only the rotation has to survive.
TEST(Rotation, StraightUpAndDownStillRoundTrip) {
    for (float x : {90.0f, -90.0f}) {
        const Quat q = rotation::FromEuler(x, 30, 20);
        EXPECT_LT(rotation::Angle(q, rotation::FromEuler(rotation::ToEuler(q))), 0.1f);
    }
}

TEST(Rotation, LookRotationMapsForwardAndKeepsUp) {
    const Vec3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-3, 0.5f, 2}};
    for (const Vec3& d : directions) {
        const Quat q = rotation::LookRotation(d);
        // LookRotation takes directions of any length used here, such as (1, 1, 1), so the
        // expected forward is normalized.
        ExpectNear(q * Vec3(0, 0, 1), glm::normalize(d));
        EXPECT_NEAR((q * Vec3(1, 0, 0)).y, 0.0f, 1e-4f);  // no roll
    }
    EXPECT_NEAR(rotation::ToEuler(rotation::LookRotation({1, 0, 0})).y, 90.0f, 1e-3f);
    // Looking straight up leaves no level heading to derive, so only the forward direction is
    // checked.
    ExpectNear(rotation::LookRotation({0, 1, 0}) * Vec3(0, 0, 1), {0, 1, 0});
}

TEST(Rotation, AngleHelpers) {
    const struct {
        // The delta is the shorter signed way round: from 0 to 190 is 190 - 360 = -170. A half
        // turn counts as +180.
        float current, target, delta;
    } deltas[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 190, -170}, {720, 0, 0}, {-30, 30, 60}};
    for (const auto& c : deltas) {
        EXPECT_NEAR(rotation::DeltaAngle(c.current, c.target), c.delta, 1e-4f)
            << c.current << "->" << c.target;
    }
    // Adding 360 to -1e-7 rounds to exactly 360 in a float, which is outside the range, so the
    // result has to be 0.
    EXPECT_FLOAT_EQ(rotation::NormalizeAngle(-1e-7f), 0.0f);
    EXPECT_FLOAT_EQ(rotation::NormalizeAngle(-90), 270);
    EXPECT_NEAR(rotation::Yaw({1, 0, 0}), 90, 1e-4f);
    EXPECT_NEAR(rotation::Yaw({-1, 0, 0}), 270, 1e-4f);
    EXPECT_NEAR(rotation::Yaw({0, 5, -1}), 180, 1e-4f);
}

TEST(Rotation, SlerpGoesHalfWay) {
    const Quat half = rotation::Slerp(rotation::Identity(), rotation::FromEuler(0, 90, 0), 0.5f);
    EXPECT_NEAR(rotation::ToEuler(half).y, 45, 1e-3f);
}

TEST(Distances, HorizontalDistanceIgnoresHeight) {
    // The height of 100 drops out and leaves the 3-4-5 triangle.
    EXPECT_FLOAT_EQ(engine::HorizontalDistance({0, 0, 0}, {3, 100, 4}), 5);
    EXPECT_FLOAT_EQ(engine::Distance({0, 0, 0}, {3, 0, 4}), 5);
}

}  // namespace
