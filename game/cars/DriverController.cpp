/*
 * Takes the driver through getting out, waiting, walking back and sitting down, steered by outside
 * calls, animation events and a distance check per frame. WakeUp() starts the exit animation,
 * whose "Test" event puts him on the navigation agent, and OnFrame() notes his arrival.
 * ReturnToCar() sends him back, and near the exit point OnFrame() hands over to StepIntoCar(). The
 * flags wokenUp_, idleFired and returnedInCar record how far he has come; none is cleared here.
 */
#include "game/cars/DriverController.h"

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneNode.h"
#include "engine/tween/TweenSequence.h"

namespace game {

void DriverController::OnCreate() {
    driverAnimator = Object().Get<engine::Animator>();
    agent = Object().Get<engine::NavAgent>();
    if (driverAnimator == nullptr || agent == nullptr) {
        engine::Log::Error("Driver \"" + Object().Name() +
                           "\" needs an Animator and a NavAgent on its object");
    }
    if (driverExitPoint == nullptr) {
        engine::Log::Error("Driver \"" + Object().Name() + "\" has no driverExitPoint");
    }
}

void DriverController::WakeUp(const engine::Vec3& _waitPosition) {
    if (agent != nullptr) {
        // The agent stays off while he gets out; Test() turns it on again after placing him at the
        // exit point.
        agent->SetEnabled(false);
    }
    if (driverAnimator != nullptr) {
        driverAnimator->SetTrigger(EXIT_CAR_DRIVER_ANIMATOR_TRIGGER_NAME);
    }
    waitPosition = _waitPosition;
    wokenUp_ = true;
}

void DriverController::ReturnToCar() {
    // Ends the wait-spot check for a driver called back early, and makes a later Test() choose the
    // exit point as his destination.
    idleFired = true;
    if (driverAnimator != nullptr) {
        driverAnimator->SetTrigger(WALK_DRIVER_ANIMATOR_TRIGGER_NAME);
    }
    if (agent != nullptr) {
        agent->SetDestination(ExitPointPosition());
    }
}

void DriverController::OpenDoor() {
    OnDoorOpened.Invoke();
}

void DriverController::CloseDoor() {
    OnDoorClosed.Invoke();
}

void DriverController::Test() {
    if (driverAnimator != nullptr) {
        driverAnimator->Play(WALK_ANIMATOR_STATE_NAME, 0);
    }
    Node().SetPosition(ExitPointPosition());
    if (agent != nullptr) {
        agent->SetEnabled(true);
        agent->SetDestination(idleFired ? ExitPointPosition() : waitPosition);
    }
}

void DriverController::Drive() {
    OnDriverSat.Invoke();
}

void DriverController::OnAnimationEvent(const std::string& name) {
    if (name == "OpenDoor") {
        OpenDoor();
    } else if (name == "CloseDoor") {
        CloseDoor();
    } else if (name == "Test") {
        Test();
    } else if (name == "Drive") {
        Drive();
    }
}

void DriverController::OnFrame() {
    if (!wokenUp_) {
        return;
    }
    const engine::Vec3 position = Node().Position();
    if (!idleFired) {
        if (glm::distance(position, waitPosition) >= WAIT_POSITION_ARRIVAL_DISTANCE) {
            return;
        }
        if (driverAnimator != nullptr) {
            driverAnimator->SetTrigger(IDLE_DRIVER_ANIMATOR_TRIGGER_NAME);
        }
        // The exit check below already runs in this frame. He may stand up to 0.15 from the wait
        // spot, so a spot at least 0.45 from the exit point keeps him outside its 0.3 radius.
        idleFired = true;
    }
    if (returnedInCar || driverExitPoint == nullptr) {
        return;
    }
    if (glm::distance(position, ExitPointPosition()) < EXIT_POINT_ARRIVAL_DISTANCE) {
        StepIntoCar();
    }
}

void DriverController::StepIntoCar() {
    if (agent != nullptr) {
        agent->SetEnabled(false);
    }
    const engine::SceneNode& exitPoint = driverExitPoint->Node();
    engine::TweenSequence::Create(World())
        .Append(engine::Tween::Move(Node(), exitPoint.Position() + enterCarOffset, ENTER_CAR_STEP_DURATION))
        .Join(engine::Tween::Rotate(Node(), exitPoint.Euler() + engine::Vec3(0, 180, 0),
                                    ENTER_CAR_STEP_DURATION))
        .WhenCompleted([this] {
            if (driverAnimator != nullptr) {
                driverAnimator->SetTrigger(ENTER_CAR_DRIVER_ANIMATOR_TRIGGER_NAME);
            }
        });
    // Set now and not on completion, or OnFrame() would start another sequence in each frame of
    // the 0.15-second step.
    returnedInCar = true;
}

engine::Vec3 DriverController::ExitPointPosition() const {
    return driverExitPoint != nullptr ? driverExitPoint->Node().Position() : Node().Position();
}

}  // namespace game
