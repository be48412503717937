/*
 * Turns held keys into a pointer drag on the on-screen joystick and Escape into clicks on the
 * upgrade panel's buttons. OnKey only records the direction flags; Update reads them before a tick
 * and sends the matching press, move or release to the world's pointer input. `pressed_` and
 * `position_` remember what was last sent, so that presses and releases stay paired.
 */
#include "app/play/KeyboardControls.h"

#include "engine/input/PointerInput.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "ui/screen/Joystick.h"
#include "ui/screen/UIController.h"

namespace app {

namespace {

// A missing or non-interactable button is passed over, so the key can do no more than a click
// could.
void Click(const engine::Ref<engine::Button>& button) {
    if (button != nullptr && button->IsInteractable()) {
        button->OnClick().Invoke();
    }
}

}  // namespace

bool KeyboardControls::OnKey(SDL_Keycode key, bool down) {
    switch (key) {
        case SDLK_LEFT:
        case SDLK_a:
            left_ = down;
            return true;
        case SDLK_RIGHT:
        case SDLK_d:
            right_ = down;
            return true;
        case SDLK_UP:
        case SDLK_w:
            up_ = down;
            return true;
        case SDLK_DOWN:
        case SDLK_s:
            down_ = down;
            return true;
        // Acts on the press alone; the release is still reported as handled.
        case SDLK_ESCAPE:
            if (down) {
                ToggleUpgradePanel();
            }
            return true;
        default:
            return false;
    }
}

void KeyboardControls::ReleaseAll() {
    left_ = right_ = up_ = down_ = false;
    Release();
}

// Opposite keys cancel out. Left and up give (-1, 1), scaled to about (-0.71, 0.71) so that
// diagonals reach no further than straight directions. Zero is returned as it is, because
// normalizing it would divide by zero.
engine::Vec2 KeyboardControls::HeldDirection() const {
    const engine::Vec2 direction(static_cast<float>(right_) - static_cast<float>(left_),
                                 static_cast<float>(up_) - static_cast<float>(down_));
    return engine::SquaredLength(direction) > 0 ? glm::normalize(direction) : direction;
}

void KeyboardControls::Update() {
    const auto* controller = world_.FindFirstActive<game::UIController>();
    const auto* stick = world_.FindFirstActive<game::Joystick>();
    const engine::Vec2 direction = HeldDirection();
    if (direction == engine::Vec2(0, 0) || stick == nullptr || stick->background == nullptr ||
        (controller != nullptr && controller->UpgradePanelOpen())) {
        Release();
        return;
    }
    const engine::Rect area = stick->background->ScreenRect();
    // Half the width from the centre: a background 200 wide puts the finger 100 away from its
    // middle.
    const engine::Vec2 target = area.Center() + direction * (area.Width() * 0.5f);
    auto& pointer = world_.System<engine::PointerInput>();
    // The press lands on the centre and the move follows, so the pointer input sees a drag from
    // there to the target. While keys and joystick stay put the target is equal and nothing more
    // is sent.
    if (!pressed_) {
        pointer.Press(POINTER_ID, area.Center());
        pressed_ = true;
        position_ = area.Center();
    }
    if (target != position_) {
        pointer.Move(POINTER_ID, target);
        position_ = target;
    }
}

// Lifts the finger where it was last reported. The `pressed_` check lets Update call this on every
// idle tick without sending stray releases.
void KeyboardControls::Release() {
    if (pressed_) {
        world_.System<engine::PointerInput>().Release(POINTER_ID, position_);
        pressed_ = false;
        position_ = {0, 0};
    }
}

void KeyboardControls::ToggleUpgradePanel() {
    auto* controller = world_.FindFirstActive<game::UIController>();
    if (controller == nullptr) {
        return;
    }
    if (controller->UpgradePanelOpen()) {
        Click(controller->upgradePanel.closeButton);
    } else {
        Click(controller->levelPanel.upgradePanelButton);
    }
}

}  // namespace app
