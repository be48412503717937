#pragma once

#include <string>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/callback/Event.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace game {

// The driver of a customer car: gets out when the car has stopped, walks to his wait spot, walks
// back when the car is done, steps in and says when he is seated. Getting out and in are animations
// whose timed events call back here (OpenDoor, CloseDoor, Test, Drive); the walking is a navigation
// agent on the same object. A driver serves his car once.
class DriverController : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr const char* EXIT_CAR_DRIVER_ANIMATOR_TRIGGER_NAME = "ExitCar";
    static constexpr const char* ENTER_CAR_DRIVER_ANIMATOR_TRIGGER_NAME = "EnterCar";
    static constexpr const char* WALK_ANIMATOR_STATE_NAME = "Walking";
    static constexpr const char* IDLE_DRIVER_ANIMATOR_TRIGGER_NAME = "Idle";
    static constexpr const char* WALK_DRIVER_ANIMATOR_TRIGGER_NAME = "Walk";

    // Below these full 3D distances the driver counts as arrived.
    static constexpr float WAIT_POSITION_ARRIVAL_DISTANCE = 0.15f;
    static constexpr float EXIT_POINT_ARRIVAL_DISTANCE = 0.3f;
    static constexpr float ENTER_CAR_STEP_DURATION = 0.15f;

    // The spot beside the door where the driver stands after getting out and before getting in.
    engine::Ref<engine::SceneObject> driverExitPoint;
    // Added to the exit point for the last step into the car.
    engine::Vec3 enterCarOffset{0, 0, 0};
    engine::Animator* driverAnimator = nullptr;
    engine::NavAgent* agent = nullptr;
    engine::Vec3 waitPosition{0, 0, 0};
    // Reached the wait spot, or called back before reaching it.
    bool idleFired = false;
    // Began the last step into the car.
    bool returnedInCar = false;

    engine::Event<> OnDoorOpened;
    engine::Event<> OnDoorClosed;
    engine::Event<> OnDriverSat;

    // The car has stopped: get out, then wait at `_waitPosition`.
    void WakeUp(const engine::Vec3& _waitPosition);
    // The car is done: walk back to the exit point.
    void ReturnToCar();

    // Called by the animations.
    void OpenDoor();
    void CloseDoor();
    // Out of the car: walk from the exit point to the wait spot (or straight back in, for a driver
    // called back while he was still getting out).
    void Test();
    void Drive();

    void OnAnimationEvent(const std::string& name) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Vec3 ExitPointPosition() const;
    void StepIntoCar();

    // Until the car wakes him the driver sits in it: the wait position means nothing yet, so a car
    // passing the world origin never reads as a driver arrived there.
    bool wokenUp_ = false;
};

}  // namespace game
