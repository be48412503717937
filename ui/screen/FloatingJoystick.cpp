/*
 * Moves the joystick's background to the touch and back again, leaving the stick logic to
 * Joystick.
 */
#include "ui/screen/FloatingJoystick.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiRect.h"

namespace game {

void FloatingJoystick::OnPointerDown(const engine::PointerEventData& eventData) {
    if (background != nullptr) {
        // Recorded once only; a later touch could otherwise store an already moved position as
        // home.
        if (!home_) {
            home_ = background->AnchoredPosition();
        }
        background->SetScreenPosition(eventData.position);
    }
    // Runs after the move, so the base class handles the touch with the background already in
    // place.
    Joystick::OnPointerDown(eventData);
}

void FloatingJoystick::OnPointerUp(const engine::PointerEventData& eventData) {
    Joystick::OnPointerUp(eventData);
    if (background != nullptr && home_) {
        background->SetAnchoredPosition(*home_);
    }
}

}  // namespace game
