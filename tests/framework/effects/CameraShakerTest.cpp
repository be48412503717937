#include "framework/effects/CameraShaker.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/math/Quat.h"
#include "engine/scene/SceneNode.h"
#include "framework/random/Rng.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;
using framework::CameraShaker;
using framework::ShakeMethod;
using framework::ShakeReductionType;

// Starts a full shake from its first per-frame hook, as a scene event would, and notes the trauma
// that the call left.
class ShakeOnFirstFrameHook : public engine::Component {
public:
    CameraShaker* shaker = nullptr;
    float traumaAfterCall = -1;

protected:
    void OnFrame() override {
        if (traumaAfterCall < 0) {
            shaker->AddShake(1);
            traumaAfterCall = shaker->trauma;
        }
    }
};

class CameraShakerTest : public testing_support::TestWorld {
protected:
    // A shaker on "Rig" shaking its child "Camera", configured before its creation hook runs.
    CameraShaker& MakeShaker(const std::function<void(CameraShaker&)>& configure = {}) {
        auto& rig = Object("Rig");
        rig.SetActive(false);
        camera = &Object("Camera", &rig.Node());
        auto& shaker = rig.Add<CameraShaker>();
        shaker.targetCamera = camera;
        if (configure) {
            configure(shaker);
        }
        // Activation runs the creation hook, so the camera and whatever `configure` sets, such as
        // the seed, have to be in place by now.
        rig.SetActive(true);
        return shaker;
    }

    // How far the camera's local rotation is from the given Euler angles: 0 when they are the same,
    // read off the quaternions' dot product (angles that small are below float precision).
    float TurnFrom(const Vec3& euler) const {
        const engine::Quat expected = engine::rotation::FromEuler(euler);
        // A quaternion and its negative are the same rotation, hence the `abs`. The result is 1 -
        // cos(angle / 2): 15 degrees gives about 0.0086, and the usual tolerance of 1e-6 is about
        // 0.16 degrees.
        return 1 - std::abs(glm::dot(camera->Node().LocalRotation(), expected));
    }

    // Replaced by each `MakeShaker`, so `TurnFrom` measures the camera of the latest shaker.
    engine::SceneObject* camera = nullptr;
};

TEST_F(CameraShakerTest, AddOperationsKeepTraumaWithinTheirLimits) {
    struct Case {
        std::string operation;
        float traumaBefore;
        std::function<void(CameraShaker&)> apply;
        float traumaAfter;
    };
    // `AddLimitedShake` lifts the trauma to the given amount but does not add beyond it: 0.5 stays
    // and 0.1 becomes 0.3. `AddClampShake` adds up to its own limit, so 0.5 + 0.3 stops at 0.6,
    // yet a trauma of 0.7 already above the limit is not pulled down. The others keep to 0..1.
    const Case cases[] = {
        {"AddShake(0.7) twice", 0,
         [](CameraShaker& s) {
             s.AddShake(0.7f);
             s.AddShake(0.7f);
         },
         1},
        {"AddLimitedShake(0.3) on 0.5", 0.5f, [](CameraShaker& s) { s.AddLimitedShake(0.3f); }, 0.5f},
        {"AddLimitedShake(0.3) on 0.1", 0.1f, [](CameraShaker& s) { s.AddLimitedShake(0.3f); }, 0.3f},
        {"AddClampShake(0.3, 0.6) on 0.5", 0.5f, [](CameraShaker& s) { s.AddClampShake(0.3f, 0.6f); }, 0.6f},
        {"AddClampShake(0.3, 0.6) on 0.1", 0.1f, [](CameraShaker& s) { s.AddClampShake(0.3f, 0.6f); }, 0.4f},
        {"AddClampShake(0.3, 0.6) on 0.7", 0.7f, [](CameraShaker& s) { s.AddClampShake(0.3f, 0.6f); }, 0.7f},
        {"SetShake(2) on 0.4", 0.4f, [](CameraShaker& s) { s.SetShake(2); }, 1},
        {"SetShake(-1) on 0.4", 0.4f, [](CameraShaker& s) { s.SetShake(-1); }, 0},
        {"AddShake(-0.5) on 0.3", 0.3f, [](CameraShaker& s) { s.AddShake(-0.5f); }, 0},
        {"Shake() with the test amount", 0, [](CameraShaker& s) { s.Shake(); }, 0.2f},
    };
    for (const Case& c : cases) {
        // Without decay the first step, which runs during the call, leaves the trauma as it was set.
        auto& shaker = MakeShaker([&](CameraShaker& s) { s.magnitudeReduction = 0; });
        // Written directly so that the operation starts from exactly this value; a new shaker per
        // case keeps earlier shakes out of it.
        shaker.trauma = c.traumaBefore;
        c.apply(shaker);
        EXPECT_NEAR(shaker.trauma, c.traumaAfter, 1e-6f) << c.operation;
    }
}

TEST_F(CameraShakerTest, StrengthIsAPowerOfTrauma) {
    struct Case {
        ShakeReductionType type;
        float strength;
    };
    // Trauma 0.5 gives 0.5, 0.25 and 0.125 for the first three types. The value 7 matches no type
    // and gives no shake.
    auto& shaker = MakeShaker();
    shaker.trauma = 0.5f;
    for (const Case& c :
         {Case{ShakeReductionType::Linear, 0.5f}, Case{ShakeReductionType::Quadratic, 0.25f},
          Case{ShakeReductionType::Cubic, 0.125f}, Case{static_cast<ShakeReductionType>(7), 0}}) {
        EXPECT_FLOAT_EQ(shaker.EvaluateShake(c.type), c.strength) << static_cast<int>(c.type);
    }
    shaker.trauma = -0.01f;
    EXPECT_EQ(shaker.EvaluateShake(ShakeReductionType::Linear), 0) << "below 0 counts as no shake";
}

TEST_F(CameraShakerTest, EachStepTurnsEveryAxisByMaxShakeTimesStrengthTimesADrawnFactor) {
    // Quadratic and a maximum of 15 degrees: trauma 1 turns by up to 15 degrees, trauma 0.5 by 3.75.
    for (const float trauma : {1.0f, 0.5f}) {
        auto& shaker = MakeShaker([](CameraShaker& s) {
            s.shakeMethod = ShakeMethod::Random;
            s.seed = 77;
            s.magnitudeReduction = 0;
        });
        shaker.SetShake(trauma);

        // A generator with the same seed replays the draws of the step that ran inside `SetShake`.
        // No frame has run since activation, so that step took the first three.
        framework::Rng reference(77);
        // Separate statements fix the order x, y, z; as arguments of one constructor call the
        // draws could be evaluated in any order.
        const float x = reference.RollRandomFloatMinusOneToOne();
        const float y = reference.RollRandomFloatMinusOneToOne();
        const float z = reference.RollRandomFloatMinusOneToOne();
        const float maxAngle = 15 * trauma * trauma;
        EXPECT_LT(TurnFrom(Vec3(x, y, z) * maxAngle), 1e-6f) << "trauma " << trauma;
    }
}

TEST_F(CameraShakerTest, RandomMethodTakesThreePositionsPerStepAndOnePerFrame) {
    auto& shaker = MakeShaker([](CameraShaker& s) {
        s.shakeMethod = ShakeMethod::Random;
        s.magnitudeReduction = 0;
    });
    Frames(5, 0.02f);
    EXPECT_EQ(shaker.rng.GetPosition(), 5) << "the per-frame tick draws while idle too";
    shaker.AddShake(0.5f);
    EXPECT_EQ(shaker.rng.GetPosition(), 8);
    Frames(10, 0.02f);  // one physics step per frame
    // Each frame takes four positions, three in the physics step and one in the per-frame tick, so
    // ten frames move the generator from 8 to 48.
    EXPECT_EQ(shaker.rng.GetPosition(), 8 + 10 * 4);
}

TEST_F(CameraShakerTest, TraumaDecaysOverTwoSecondsAndTheRestingRotationComesBack) {
    auto& shaker = MakeShaker();
    const Vec3 resting(10, 20, 0);
    camera->Node().SetLocalEuler(resting);
    shaker.SetShake(1);
    EXPECT_TRUE(shaker.isShaking);

    Seconds(1);
    // 0.5 per second over the 50 physics steps since the call; the step at the call, made before
    // the first frame, had no time to take off.
    EXPECT_NEAR(shaker.trauma, 1 - 0.5f * 0.02f * 50, 1e-4f);
    EXPECT_GT(TurnFrom(resting), 1e-6f);

    Seconds(0.96f);
    EXPECT_TRUE(shaker.isShaking);
    Seconds(0.1f);
    EXPECT_FALSE(shaker.isShaking);
    EXPECT_LE(shaker.trauma, 0);
    EXPECT_LT(TurnFrom(resting), 1e-6f);
}

// The first step runs inside the caller and takes off the time step of that moment; the later
// ones run after physics steps.
TEST_F(CameraShakerTest, AShakeStartedFromAFrameHookFirstDecaysByTheFrameTime) {
    auto& shaker = MakeShaker();
    auto& caller = Object("Caller").Add<ShakeOnFirstFrameHook>();
    caller.shaker = &shaker;
    Frames(1, 1.0f / 60);
    EXPECT_FLOAT_EQ(caller.traumaAfterCall, 1 - 0.5f / 60);
    // Two physics steps fall into the next two frames.
    Frames(2, 1.0f / 60);
    EXPECT_FLOAT_EQ(shaker.trauma, 1 - 0.5f / 60 - 2 * 0.5f * 0.02f);
}

TEST_F(CameraShakerTest, TheFrameTickLeavesTheCameraAtRestOnceTheShakeHasEnded) {
    // Linear strength follows the trauma's sign: what the last decay step leaves below 0 would
    // otherwise roll the camera a little in every frame from then on.
    auto& shaker = MakeShaker([](CameraShaker& s) { s.shakeReductionType = ShakeReductionType::Linear; });
    const Vec3 resting(55, 0, 0);
    camera->Node().SetLocalEuler(resting);
    shaker.AddShake(0.3f);
    Seconds(1);
    ASSERT_FALSE(shaker.isShaking);
    // The check after the next five seconds only means something if the decay really left a value
    // below 0.
    EXPECT_LT(shaker.trauma, 0);
    Seconds(5);
    EXPECT_LT(TurnFrom(resting), 1e-7f) << "within a twentieth of a degree";
}

TEST_F(CameraShakerTest, ARoutineStartedWithoutTraumaEndsAtOnceAtRest) {
    auto& shaker = MakeShaker();
    camera->Node().SetLocalEuler(Vec3(0, 45, 0));
    // The trauma is clamped to 0, so the routine starts and ends within this call, with no frame
    // needed.
    shaker.SetShake(-1);
    EXPECT_FALSE(shaker.isShaking);
    EXPECT_LT(TurnFrom(Vec3(0, 45, 0)), 1e-6f);
}

TEST_F(CameraShakerTest, ShakeForHoldsItsTraumaThenDecays) {
    auto& shaker = MakeShaker();
    shaker.ShakeFor(0.5f, 2);
    // Just short of the two-second hold, during which the decay rate is 0.
    Seconds(1.95f);
    EXPECT_FLOAT_EQ(shaker.trauma, 0.5f);
    EXPECT_EQ(shaker.magnitudeReduction, 0);

    Seconds(0.1f);
    EXPECT_EQ(shaker.magnitudeReduction, 0.5f);
    EXPECT_LT(shaker.trauma, 0.5f);
    // Now 2.9 seconds in. The hold ended at 2 and a trauma of 0.5 takes one second to decay at 0.5
    // per second, so the shake ends near 3 seconds, between this check and the next.
    Seconds(0.85f);
    EXPECT_TRUE(shaker.isShaking);
    Seconds(0.2f);
    EXPECT_FALSE(shaker.isShaking) << "about one second of decay after the hold";
}

TEST_F(CameraShakerTest, TheTestShakeHoldsTheTestAmountForTheTestDuration) {
    auto& shaker = MakeShaker([](CameraShaker& configured) {
        configured.m_testShakeAmount = 0.4f;
        configured.m_testShakeDuration = 1.5f;
    });
    shaker.ShakeForTest();
    Seconds(1.45f);
    EXPECT_FLOAT_EQ(shaker.trauma, 0.4f);
    Seconds(0.1f);
    EXPECT_LT(shaker.trauma, 0.4f);
    EXPECT_TRUE(shaker.isShaking);
}

TEST_F(CameraShakerTest, TheEarliestEndOfOverlappingHoldsEndsThemAll) {
    auto& shaker = MakeShaker();
    shaker.ShakeFor(0.3f, 1);
    shaker.ShakeFor(0.3f, 3);
    Seconds(0.95f);
    EXPECT_FLOAT_EQ(shaker.trauma, 0.6f);
    // At 1.5 seconds the first hold has been over for half a second, which takes about 0.25 off
    // the summed 0.6 and leaves some 0.35.
    Seconds(0.55f);
    EXPECT_EQ(shaker.magnitudeReduction, 0.5f);
    EXPECT_LT(shaker.trauma, 0.4f);
    // Runs to 3.1 seconds, past the end of the second hold.
    Seconds(1.6f);
    EXPECT_EQ(shaker.magnitudeReduction, 0.5f) << "the later end restores the same rate, not a hold";
}

TEST_F(CameraShakerTest, DeactivationEndsTheShakeAtRestSoThatItCanStartAgain) {
    auto& shaker = MakeShaker();
    shaker.AddShake(1);
    Frames(10);
    // The routine has to end and the rotation has to be restored inside this call, since no frame
    // runs before the checks.
    shaker.Object().SetActive(false);
    EXPECT_FALSE(shaker.isShaking);
    EXPECT_LT(TurnFrom(Vec3(0, 0, 0)), 1e-6f);

    shaker.Object().SetActive(true);
    shaker.AddShake(0.1f);
    EXPECT_TRUE(shaker.isShaking);
    Frames(10);
    EXPECT_GT(TurnFrom(Vec3(0, 0, 0)), 1e-6f) << "a new routine shakes the camera again";
}

}  // namespace
