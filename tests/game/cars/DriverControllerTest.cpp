/*
 * Checks how a driver leaves his car, walks to a wait position, and returns to his seat when
 * called. The first fixture builds a bare car and driver, so a test triggers each stage by hand
 * and reads the animator's triggers, the agent and the recorded door and seat events. The second
 * fixture reuses that setup with the level's animator, where the animations move the sequence
 * along. In both, WakeUp must come first, because it supplies the position the driver walks to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Quat.h"
#include "engine/navigation/NavAgent.h"
#include "game/cars/DriverController.h"
#include "tests/support/DefaultStation.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using testing::ElementsAre;

// The two points are 4 apart at equal height, so at the agent's speed of 2 a walk takes about 2 s;
// the time limits in the tests follow from that.
const engine::Vec3 EXIT_POINT{2, 0.5f, 0};
const engine::Vec3 WAIT_POSITION{6, 0.5f, 0};
const engine::Vec3 ENTER_OFFSET{-1, 0, 0};

// A car with its exit point at yaw 90 and a driver sitting in it. Without an animator description
// the triggers stay set once set, so the tests read them; the animations' calls are made by hand.
class DriverControllerTest : public testing_support::TestWorld {
protected:
    void SetUp() override { Build(); }

    // A fresh car and driver; those of an earlier case stay where they are, untouched.
    void Build() {
        calls.clear();
        engine::SceneObject& car = Object("Car");
        exitPoint = &Object("ExitPoint", &car.Node());
        exitPoint->Node().SetPosition(EXIT_POINT);
        exitPoint->Node().SetEuler({0, 90, 0});
        driverObject = &Object("Driver", &car.Node());
        driverObject->Node().SetPosition({1, 0.5f, 0});
        animator = &driverObject->Add<engine::Animator>();
        animator->SetController(controller);
        agent = &driverObject->Add<engine::NavAgent>();
        agent->speed = 2;
        driver = &AddDriver(*driverObject);
        driver->OnDoorOpened.Subscribe(engine::Callback<>::Of(onOpened));
        driver->OnDoorClosed.Subscribe(engine::Callback<>::Of(onClosed));
        driver->OnDriverSat.Subscribe(engine::Callback<>::Of(onSat));
    }

    DriverController& AddDriver(engine::SceneObject& object) {
        // The exit point must be set before the creation hook runs, as level data does.
        object.SetActive(false);
        DriverController& added = object.Add<DriverController>();
        added.driverExitPoint = exitPoint;
        added.enterCarOffset = ENTER_OFFSET;
        object.SetActive(true);
        return added;
    }

    // Ticks frames until `done` holds, for at most `seconds`.
    void RunUntil(const std::function<bool()>& done, float seconds) {
        const float end = world.Time() + seconds;
        // Time is checked as well as the condition, so a driver who never arrives fails the test
        // instead of hanging it. The assertion leaves only this helper; the calling test carries
        // on.
        while (!done() && world.Time() < end) {
            Frames(1);
        }
        ASSERT_TRUE(done()) << "not reached within " << seconds << " s";
    }

    engine::Vec3 DriverPosition() const { return driverObject->Node().Position(); }
    // Stands the driver at `position` without his agent taking him anywhere.
    void StandAt(const engine::Vec3& position) {
        agent->SetEnabled(false);
        driverObject->Node().SetPosition(position);
    }
    // Out of the car, as the getting-out animation leaves him.
    void GetOut() {
        // WakeUp hands over the wait position, and Test then puts him on the exit point and sends
        // him there, so the order matters.
        driver->WakeUp(WAIT_POSITION);
        driver->Test();
    }

    // Null means no animator description. A derived fixture must set this before the base SetUp
    // runs, because Build passes it to the animator.
    const engine::AnimatorController* controller = nullptr;
    engine::SceneObject* exitPoint = nullptr;
    engine::SceneObject* driverObject = nullptr;
    engine::Animator* animator = nullptr;
    engine::NavAgent* agent = nullptr;
    DriverController* driver = nullptr;
    std::vector<std::string> calls;
    std::function<void()> onOpened = [this] { calls.push_back("door opened"); };
    std::function<void()> onClosed = [this] { calls.push_back("door closed"); };
    std::function<void()> onSat = [this] { calls.push_back("sat"); };
};

TEST_F(DriverControllerTest, WakingUpStopsTheAgentAndAsksToGetOut) {
    driver->WakeUp(WAIT_POSITION);

    EXPECT_FALSE(agent->IsEnabled());
    EXPECT_TRUE(animator->Bool("ExitCar"));
    EXPECT_EQ(driver->waitPosition, WAIT_POSITION);
}

TEST_F(DriverControllerTest, OnceOutHeWalksFromTheExitPointToTheWaitPosition) {
    GetOut();

    EXPECT_EQ(DriverPosition(), EXIT_POINT);
    EXPECT_TRUE(agent->IsEnabled());
    EXPECT_EQ(agent->Destination(), WAIT_POSITION);
    EXPECT_EQ(animator->CurrentStateName(), "");
    Seconds(3);
    EXPECT_NEAR(glm::distance(DriverPosition(), WAIT_POSITION), 0.0f, 1e-4f);
    EXPECT_TRUE(driver->idleFired);
}

struct WaitDistanceCase {
    const char* name;
    engine::Vec3 offset;
    bool idle;
};

TEST_F(DriverControllerTest, HeWaitsOnlyWithinAFull3DDistanceOf015) {
    // The cases with height tell a 3D distance from a flat one: 0.2 straight above is a flat
    // distance of 0, yet he must not wait there.
    const WaitDistanceCase cases[] = {
        {"0.16 away keeps walking", {0.16f, 0, 0}, false},
        {"0.14 away waits", {0, 0, 0.14f}, true},
        {"on the spot but 0.2 above it", {0, 0.2f, 0}, false},
        {"0.1 across and 0.1 above (0.141)", {0.1f, 0.1f, 0}, true},
        {"0.1 across and 0.12 above (0.156)", {0.1f, 0.12f, 0}, false},
    };
    for (const WaitDistanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        driver->WakeUp(WAIT_POSITION);
        StandAt(WAIT_POSITION + c.offset);
        Frames(1);
        EXPECT_EQ(driver->idleFired, c.idle);
        EXPECT_EQ(animator->Bool("Idle"), c.idle);
    }
}

TEST_F(DriverControllerTest, TheIdleTriggerIsSetOnce) {
    driver->WakeUp(WAIT_POSITION);
    StandAt(WAIT_POSITION);
    Frames(1);
    // Clearing the trigger by hand makes a second firing visible: he stays on the spot for 30 more
    // frames, and the trigger must remain clear.
    animator->ResetTrigger("Idle");
    Frames(30);
    EXPECT_FALSE(animator->Bool("Idle"));
}

TEST_F(DriverControllerTest, BeforeTheCarWakesHimASittingDriverNeverWaits) {
    // The wait position reads (0, 0, 0) until the car gives it; a car passing the origin is no arrival.
    StandAt({0, 0, 0});
    Frames(5);
    EXPECT_FALSE(driver->idleFired);
    EXPECT_FALSE(animator->Bool("Idle"));
}

struct ExitDistanceCase {
    const char* name;
    engine::Vec3 offset;
    bool stepsIn;
};

TEST_F(DriverControllerTest, CalledBackHeStepsInWithinAFull3DDistanceOf03) {
    const ExitDistanceCase cases[] = {
        {"0.31 away", {0, 0, 0.31f}, false},
        {"0.29 away", {0.29f, 0, 0}, true},
        {"beside it but 0.35 above", {0, 0.35f, 0}, false},
    };
    for (const ExitDistanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        GetOut();
        StandAt(WAIT_POSITION);
        Frames(1);
        driver->ReturnToCar();
        // ReturnToCar switches the agent on again, so he is placed after it; StandAt disables the
        // agent and the offset is still exact when the frame runs.
        StandAt(EXIT_POINT + c.offset);
        Frames(1);
        EXPECT_EQ(driver->returnedInCar, c.stepsIn);
    }
}

TEST_F(DriverControllerTest, TheStepIntoTheCarTurnsHimAboutAtTheOffsetAndThenAsksToGetIn) {
    GetOut();
    Seconds(3);
    driver->ReturnToCar();
    EXPECT_TRUE(animator->Bool("Walk"));
    EXPECT_TRUE(agent->IsEnabled());
    EXPECT_EQ(agent->Destination(), EXIT_POINT);

    // From the wait position he has 4 - 0.3 = 3.7 to walk before the step starts, about 1.85 s at
    // speed 2, which leaves some slack in the limit.
    RunUntil([this] { return driver->returnedInCar; }, 2.5f);
    EXPECT_FALSE(agent->IsEnabled());
    EXPECT_FALSE(animator->Bool("EnterCar")) << "only once the step is over";
    Seconds(0.2f);
    EXPECT_TRUE(animator->Bool("EnterCar"));
    // The sum is (1, 0.5, 0), the seat position given in Build. The offset is therefore not turned
    // by the exit point's yaw of 90.
    EXPECT_NEAR(glm::distance(DriverPosition(), EXIT_POINT + ENTER_OFFSET), 0.0f, 1e-5f);
    // Turned about means the exit point's yaw of 90 plus 180. The absolute dot product is used
    // because a quaternion and its negative describe the same rotation.
    const engine::Quat turned = engine::rotation::FromEuler({0, 270, 0});
    EXPECT_NEAR(std::abs(glm::dot(driverObject->Node().Rotation(), turned)), 1.0f, 1e-5f);

    // Standing within 0.3 of the exit point from now on starts no second step.
    animator->ResetTrigger("EnterCar");
    StandAt(EXIT_POINT);
    Seconds(1);
    EXPECT_FALSE(animator->Bool("EnterCar"));
    EXPECT_NEAR(glm::distance(DriverPosition(), EXIT_POINT), 0.0f, 1e-5f);
}

TEST_F(DriverControllerTest, CalledBackOnHisWayOutHeNeverWaitsAndWalksStraightBack) {
    GetOut();
    // After half a second at speed 2 he is about 1 from the exit point, outside its 0.3 radius and
    // still about 3 short of the wait position.
    Seconds(0.5f);
    driver->ReturnToCar();
    Seconds(3);

    EXPECT_FALSE(animator->Bool("Idle"));
    EXPECT_TRUE(driver->returnedInCar);
    EXPECT_TRUE(animator->Bool("EnterCar"));
}

TEST_F(DriverControllerTest, CalledBackBeforeHeIsOutHeGoesStraightBackInOnceOut) {
    driver->WakeUp(WAIT_POSITION);
    driver->ReturnToCar();
    // He lands on the exit point already called back, at distance 0 from it, so the step in starts
    // without any walk; half a second covers the step too.
    driver->Test();
    Seconds(0.5f);

    EXPECT_FALSE(animator->Bool("Idle"));
    EXPECT_TRUE(driver->returnedInCar);
    EXPECT_TRUE(animator->Bool("EnterCar"));
}

TEST_F(DriverControllerTest, TheAnimationsCallsRaiseTheDoorAndSeatedEvents) {
    driver->OnAnimationEvent("OpenDoor");
    driver->OnAnimationEvent("CloseDoor");
    driver->OnAnimationEvent("Drive");
    driver->OnAnimationEvent("Unknown");

    EXPECT_THAT(calls, ElementsAre("door opened", "door closed", "sat"));
}

// The driver's animator as the default level describes it: the triggers lead through the getting
// out and getting in animations, whose timed events call the driver back.
class DriverWithLevelAnimatorTest : public DriverControllerTest {
protected:
    void SetUp() override {
        // The controller is loaded first because the base SetUp builds the driver and gives it to
        // his animator.
        controller =
            testing_support::LoadDefaultStation(world).Asset<engine::AnimatorController>("DriverAnimator");
        ASSERT_NE(controller, nullptr);
        DriverControllerTest::SetUp();
    }
};

TEST_F(DriverWithLevelAnimatorTest, HeGetsOutWalksWaitsWalksBackAndGetsIn) {
    EXPECT_TRUE(controller->Problems().empty());
    EXPECT_EQ(animator->CurrentStateName(), "Seated");

    driver->WakeUp(WAIT_POSITION);
    // Test is not called by hand here: WakeUp sets the trigger, and the getting-out animation has
    // to bring him to walking by itself.
    Seconds(1.5f);
    EXPECT_THAT(calls, ElementsAre("door opened", "door closed"));
    EXPECT_EQ(animator->CurrentStateName(), "Walking");
    EXPECT_TRUE(agent->IsEnabled());

    Seconds(3);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    driver->ReturnToCar();
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Walking");

    // About 1.85 s of walking and at most 0.2 s for the step come before the getting-in animation,
    // so 2.5 s is enough.
    RunUntil([this] { return animator->IsInState("EnteringCar"); }, 2.5f);
    EXPECT_TRUE(driver->returnedInCar);
    Seconds(1.2f);
    EXPECT_THAT(calls, ElementsAre("door opened", "door closed", "door opened", "door closed", "sat"));
    EXPECT_EQ(animator->CurrentStateName(), "Seated");
    // The extra wait shows that once he is seated no animation event fires a second time.
    Seconds(3);
    EXPECT_EQ(calls.size(), 5u);
}

}  // namespace
}  // namespace game
