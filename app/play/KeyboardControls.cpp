/*
 * Turns key events into four held flags, which Update combines into one direction for a simulated
 * finger on the joystick. A movement key therefore takes effect at the next Update, while Escape
 * acts at once by clicking a button of the active UI controller.
 */
#include "app/play/KeyboardControls.h"

#include "engine/scene/World.h"
#include "ui/screen/UIController.h"

namespace app {

namespace {

void Click(const engine::Ref<engine::Button>& button) {
    // Escape goes by the same state as the button: if it is not interactable, nothing is clicked.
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
        case SDLK_ESCAPE:
            // Only the press toggles the panel, but the release is reported as handled too.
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
    finger_.Release();
}

engine::Vec2 KeyboardControls::HeldDirection() const {
    // Opposite keys cancel out: left and right together give an x of 0.
    const engine::Vec2 direction(static_cast<float>(right_) - static_cast<float>(left_),
                                 static_cast<float>(up_) - static_cast<float>(down_));
    // Right and up give (1, 1), scaled to about (0.71, 0.71), so a diagonal is as long as a
    // straight push. A zero vector is returned as it is, because normalising would divide by its
    // length.
    return engine::SquaredLength(direction) > 0 ? glm::normalize(direction) : direction;
}

void KeyboardControls::Update() {
    // The open upgrade panel hides the stick, so the finger lets go of it then.
    const engine::Vec2 direction = HeldDirection();
    if (direction == engine::Vec2(0, 0)) {
        finger_.Release();
    } else {
        finger_.Hold(direction);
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
