/*
 * Moves the nozzle between its resting place and a new parent, and asks for the hose's release
 * when a job toggle leaves the count at zero or below. SetParent has to come before MoveToPlayer,
 * whose target is local to the parent.
 */
#include "game/areas/HoseHandle.h"

#include "engine/scene/World.h"
#include "framework/events/EventController.h"
#include "game/areas/FuelJobToggle.h"

namespace game {

void HoseHandle::OnCreate() {
    initialPosition = Node().Position();
    hoseController = World().FindFirstActive<PlayerHoseController>();
    framework::EventController::AddListener(
        framework::ObservedEventType::FuelJobToggled,
        framework::GameEventHandler::Of<&HoseHandle::OnFuelJobToggled>(this));
}

void HoseHandle::OnFuelJobToggled(const std::any& payload) {
    fuelJobPendingCount = FuelJobToggle::Count(fuelJobPendingCount, payload);
    if (fuelJobPendingCount <= 0 && hoseController != nullptr) {
        hoseController->ReleaseHose(*this);
    }
}

void HoseHandle::SetParent(engine::SceneNode& target) {
    Node().SetParent(&target);
    // A return flight still running would keep pulling the nozzle to its resting point.
    moveToInitialPositionTween.Kill();
}

void HoseHandle::ResetParent() {
    Node().SetParent(defaultParent != nullptr ? &defaultParent->Node() : nullptr);
    moveToPlayerTween.Kill();
}

void HoseHandle::MoveToPlayer() {
    // Local zero is the parent's origin, so the flight follows a moving parent.
    moveToPlayerTween = engine::Tween::LocalMove(Node(), engine::Vec3(0, 0, 0), MOVE_DURATION);
}

void HoseHandle::MoveToInitialPosition() {
    moveToInitialPositionTween = engine::Tween::Move(Node(), initialPosition, MOVE_DURATION);
}

}  // namespace game
