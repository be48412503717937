/*
 * Plays a camera preview as one tween sequence, between switching following and input off and on
 * again. The start and target poses are copied before the sequence is built, so later movement of
 * the target does not change the path. UIController receives the InputPanelToggled payloads and
 * sets the joystick accordingly.
 */
#include "ui/world/CameraController.h"

#include "engine/tween/TweenSequence.h"
#include "framework/events/EventController.h"

namespace game {

void CameraController::OnCreate() {
    Singleton::OnCreate();
    objectFollow = Object().Get<framework::ObjectFollow>();
}

void CameraController::PreviewPosition(engine::SceneNode& target, float returnDelay, float transitionDuration,
                                       float startDelay) {
    engine::SceneNode& node = Node();
    const engine::Vec3 returnPosition = node.Position();
    const engine::Vec3 returnEuler = node.Euler();
    const engine::Vec3 targetPosition = target.Position();
    const engine::Vec3 targetEuler = target.Euler();

    if (objectFollow) {
        // Following has to stop first, or it would move the same node as the tweens.
        objectFollow->SetEnabled(false);
    }
    framework::EventController::TriggerEvent(framework::ObservedEventType::InputStopped);
    framework::EventController::TriggerEvent(framework::ObservedEventType::InputPanelToggled, false);

    // Join runs the turn alongside the move. With a startDelay of 0.5, a transition of 1 and a
    // returnDelay of 2, the sequence takes 0.5 + 1 + 2 + 1 = 4.5 seconds.
    engine::TweenSequence::Create(World())
        .AppendWait(startDelay)
        .Append(engine::Tween::Move(node, targetPosition, transitionDuration))
        .Join(engine::Tween::Rotate(node, targetEuler, transitionDuration))
        .AppendWait(returnDelay)
        .Append(engine::Tween::Move(node, returnPosition, transitionDuration))
        .Join(engine::Tween::Rotate(node, returnEuler, transitionDuration))
        .WhenCompleted([this] {
            if (objectFollow) {
                objectFollow->SetEnabled(true);
            }
            framework::EventController::TriggerEvent(framework::ObservedEventType::InputPanelToggled, true);
        });
}

}  // namespace game
