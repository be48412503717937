/*
 * Checks how a Rotator turns its object over time, how it can be stopped, reset and disabled, and
 * where its velocity comes from. Each test configures a rotator before its creation hook runs,
 * since the hook may already draw a random velocity. It then runs frames or calls a method, and
 * compares angles, directions or drawn values. The expected draws come from a second generator
 * brought to the same seed and position.
 */
#include "framework/effects/Rotator.h"

#include <limits>

#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneNode.h"
#include "framework/random/Rng.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;
using framework::Rotator;

// Compares the three numbers as a plain vector, so Euler angles of 0 and 360 would not match
// although they mean the same rotation.
MATCHER_P(Near, expected, "") {
    return engine::Distance(arg, expected) < 1e-3f;
}

class RotatorTest : public testing_support::TestWorld {
protected:
    // A rotator configured before its creation hook runs.
    Rotator& MakeRotator(const std::function<void(Rotator&)>& configure) {
        // A template object stays outside the scene, which delays the hook until `AddToScene`.
        // That call adds this very object, not a copy, so the configured component is the one
        // returned.
        auto& object = world.CreateTemplateObject("Wheel");
        configure(object.Add<Rotator>());
        world.AddToScene(object);
        return *object.Get<Rotator>();
    }
};

TEST_F(RotatorTest, TurnsAtTheFixedVelocityTimesTheSpeed) {
    for (bool rotateDirectly : {false, true}) {
        auto& rotator = MakeRotator([&](Rotator& r) {
            r.rotationVector = Vec3(0, 90, 0);
            r.rotationSpeed = 2;
            r.rotateDirectly = rotateDirectly;
        });
        Frames(15);  // a quarter of a second
        // 90 degrees per second at speed 2 for 0.25 seconds gives 45.
        EXPECT_THAT(rotator.Node().LocalEuler(), Near(Vec3(0, 45, 0))) << "rotateDirectly " << rotateDirectly;
    }
}

TEST_F(RotatorTest, TurnsAboutItsOwnAxesUnlessToldToAddEulerAngles) {
    struct Case {
        bool rotateDirectly;
        Vec3 forward;
    };
    // Start rolled 90 degrees; a yaw of 90 about the own (rolled) up axis points forward upwards,
    // while adding 90 to the Euler yaw turns forward to the right.
    for (const Case& c : {Case{false, Vec3(0, 1, 0)}, Case{true, Vec3(1, 0, 0)}}) {
        auto& rotator = MakeRotator([&](Rotator& r) {
            r.rotationVector = Vec3(0, 90, 0);
            r.rotateDirectly = c.rotateDirectly;
        });
        rotator.Node().SetLocalEuler(Vec3(0, 0, 90));
        // Four steps of 0.25 seconds make one second, and so the full 90 degrees.
        Frames(4, 0.25f);
        EXPECT_THAT(rotator.Node().Forward(), Near(c.forward)) << "rotateDirectly " << c.rotateDirectly;
    }
}

TEST_F(RotatorTest, ToggleRotationStopsResetsAndResumes) {
    auto& rotator = MakeRotator([](Rotator& r) { r.rotationVector = Vec3(0, 60, 0); });
    Frames(30);
    // The first argument switches the turning on or off, and the second sets the rotation back to
    // zero. The reset works within the call, without a frame.
    rotator.ToggleRotation(false, true);
    EXPECT_THAT(rotator.Node().LocalEuler(), Near(Vec3(0, 0, 0)));
    Frames(30);
    EXPECT_THAT(rotator.Node().LocalEuler(), Near(Vec3(0, 0, 0)));

    // Starting from 10 tells resuming apart from resetting: half a second at 60 degrees per second
    // leads to 40, not 30.
    rotator.Node().SetLocalEuler(Vec3(0, 10, 0));
    rotator.ToggleRotation(true, false);
    Frames(30);
    EXPECT_THAT(rotator.Node().LocalEuler(), Near(Vec3(0, 40, 0)));

    rotator.ToggleRotation(true, true);
    EXPECT_THAT(rotator.Node().LocalEuler(), Near(Vec3(0, 0, 0)));
    EXPECT_TRUE(rotator.isRotating);
}

TEST_F(RotatorTest, TurnsOnlyWhileEnabled) {
    auto& rotator = MakeRotator([](Rotator& r) { r.rotationVector = Vec3(0, 60, 0); });
    rotator.SetEnabled(false);
    Frames(30);
    EXPECT_THAT(rotator.Node().LocalEuler(), Near(Vec3(0, 0, 0)));
}

TEST_F(RotatorTest, DrawsTheVelocityOnceOnCreationWhenRotatingBetweenValues) {
    auto& rotator = MakeRotator([](Rotator& r) {
        r.rotateBetweenValues = true;
        // A fixed velocity that must be ignored; if it were used, the checked values would be far
        // off.
        r.rotationVector = Vec3(0, 999, 0);
        r.rotationVectorData.useSeed = true;
        r.rotationVectorData.seed = 12345;
        r.rotationVectorData.minValue = Vec3(-20);
        r.rotationVectorData.maxValue = Vec3(20);
    });
    EXPECT_EQ(rotator.rotationValue, Vec3(-4.5299263f, -18.170975f, 12.2246895f));
    Frames(5);
    // Creation took one draw per axis, and the five frames added none.
    EXPECT_EQ(rotator.rotationVectorData.Rng().GetPosition(), 3) << "no further draws while running";
}

TEST_F(RotatorTest, UpdateSeedKeepsAnExistingSequence) {
    auto& rotator = MakeRotator([](Rotator& r) {
        r.rotateBetweenValues = true;
        r.rotationVectorData.useSeed = true;
        r.rotationVectorData.seed = 12345;
        r.rotationVectorData.minValue = Vec3(-20);
        r.rotationVectorData.maxValue = Vec3(20);
    });
    // Skipping three draws brings the reference to where creation left the rotator's generator.
    framework::Rng reference(12345);
    reference.SetPosition(3);
    // Each draw has its own statement, because C++ does not fix the order in which function
    // arguments are evaluated.
    const float x = reference.RollRandomFloatInRange(-20, 20);
    const float y = reference.RollRandomFloatInRange(-20, 20);
    const float z = reference.RollRandomFloatInRange(-20, 20);

    rotator.UpdateSeed();
    // Only the stored seed changes. The generator that already exists carries on, so the new
    // velocity is made of its fourth to sixth draws.
    EXPECT_NE(rotator.rotationVectorData.seed, 12345);
    EXPECT_EQ(rotator.rotationValue, Vec3(x, y, z));
}

TEST_F(RotatorTest, UpdateSeedSeedsAGeneratorNotMadeYetFromTheGlobalSource) {
    auto& rotator = MakeRotator([](Rotator& r) {
        r.rotationVector = Vec3(1, 2, 3);
        r.rotationVectorData.useSeed = true;
        r.rotationVectorData.minValue = Vec3(0);
        r.rotationVectorData.maxValue = Vec3(1);
    });
    EXPECT_EQ(rotator.rotationValue, Vec3(1, 2, 3));
    // With the random mode off, creation drew nothing, so no generator was made.
    EXPECT_FALSE(rotator.rotationVectorData.HasRng());

    // A second source with the same seed predicts the new seed only as long as nothing else draws
    // from the world's source first.
    engine::Random global(0);  // the world's source as seeded by default
    const int seed = global.Range(0, std::numeric_limits<int>::max());
    rotator.rotateBetweenValues = true;
    rotator.UpdateSeed();
    EXPECT_EQ(rotator.rotationVectorData.seed, seed);
    framework::Rng reference(seed);
    // Draws from zero to one match the configured range of 0 to 1.
    const float x = reference.RollRandomFloatZeroToOne();
    const float y = reference.RollRandomFloatZeroToOne();
    const float z = reference.RollRandomFloatZeroToOne();
    EXPECT_EQ(rotator.rotationValue, Vec3(x, y, z));
}

}  // namespace
