/*
 * Steers the on-screen joystick by sending pointer events as a finger would. Hold checks CanSteer
 * on every call, presses the middle of the stick when the finger is up and then drags to the rim;
 * Release lifts the finger where it last was. The pressed flag and last position carry over
 * between calls, so presses and releases stay paired.
 */
#include "app/input/JoystickFinger.h"

#include "engine/input/PointerInput.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "ui/screen/Joystick.h"

namespace app {

game::Joystick* JoystickFinger::Stick() {
    // The scene is searched again only when the stick went away.
    if (stick_ == nullptr || !stick_->Object().IsActiveInScene()) {
        stick_ = world_.FindFirstActive<game::Joystick>();
    }
    return stick_.Get();
}

bool JoystickFinger::CanSteer() {
    const game::Joystick* stick = Stick();
    if (stick == nullptr || !stick->isActive || stick->background == nullptr) {
        return false;
    }
    const engine::Rect area = stick->background->ScreenRect();
    return area.Width() > 0 && area.Height() > 0;
}

void JoystickFinger::Hold(const engine::Vec2& direction) {
    if (!CanSteer()) {
        Release();
        return;
    }
    const engine::Rect area = stick_->background->ScreenRect();
    // Half the width is the distance to the rim: a background 200 wide centred on (300, 200) with
    // direction (1, 0) gives (400, 200).
    const engine::Vec2 target = area.Center() + direction * (area.Width() * 0.5f);
    auto& pointer = world_.System<engine::PointerInput>();
    if (!pressed_) {
        pointer.Press(pointerId_, area.Center());
        pressed_ = true;
        position_ = area.Center();
    }
    // A direction that has not changed sends no further move.
    if (target != position_) {
        pointer.Move(pointerId_, target);
        position_ = target;
    }
}

void JoystickFinger::Release() {
    if (pressed_) {
        world_.System<engine::PointerInput>().Release(pointerId_, position_);
        pressed_ = false;
        position_ = {0, 0};
    }
}

}  // namespace app
