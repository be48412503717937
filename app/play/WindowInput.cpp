/*
 * Sorts SDL events into three kinds: requests handed back to the caller, pointer calls on the
 * engine's PointerInput, and keys passed to KeyboardControls. Pointer state is kept here so that
 * presses and releases stay paired: a second press of a held pointer, or a move or release of one
 * that isn't held, is dropped. The last positions are kept because ReleaseAll has no event to take
 * them from.
 */
#include "app/play/WindowInput.h"

#include "engine/input/PointerInput.h"
#include "engine/scene/World.h"

namespace app {

WindowInput::Request WindowInput::Handle(const SDL_Event& event, const ScreenGeometry& screen) {
    auto& pointer = world_.System<engine::PointerInput>();
    switch (event.type) {
        case SDL_QUIT:
            return Request::Quit;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_LEAVE) {
                ReleaseAll();
            }
            return Request::None;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key repeats its press; the key is held already.
            if (event.key.repeat != 0) {
                return Request::None;
            }
            // Just the press is caught here; the release of F11 or M goes on to keyboard_.
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
                return Request::ToggleFullscreen;
            }
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_m) {
                return Request::ToggleMute;
            }
            keyboard_.OnKey(event.key.keysym.sym, event.type == SDL_KEYDOWN);
            return Request::None;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return Request::None;
            }
            mousePosition_ =
                screen.FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN && !mouseDown_) {
                pointer.Press(MOUSE_POINTER_ID, mousePosition_);
                mouseDown_ = true;
            } else if (event.type == SDL_MOUSEBUTTONUP && mouseDown_) {
                pointer.Release(MOUSE_POINTER_ID, mousePosition_);
                mouseDown_ = false;
            }
            return Request::None;
        case SDL_MOUSEMOTION:
            // Motion without the button held is ignored, so hovering moves no pointer.
            if (event.motion.which != SDL_TOUCH_MOUSEID && mouseDown_) {
                mousePosition_ =
                    screen.FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
                pointer.Move(MOUSE_POINTER_ID, mousePosition_);
            }
            return Request::None;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window, not in pixels as for the
            // mouse.
            const engine::Vec2 position = screen.FromFraction(event.tfinger.x, event.tfinger.y);
            const bool known = fingers_.count(event.tfinger.fingerId) > 0;
            if (event.type == SDL_FINGERDOWN && !known) {
                // TouchPointer looks for free ids in fingerPositions_, so the position must be
                // stored before the next finger asks for one.
                const int id = TouchPointer(event.tfinger.fingerId);
                pointer.Press(id, position);
                fingerPositions_[id] = position;
            } else if (event.type == SDL_FINGERMOTION && known) {
                const int id = fingers_[event.tfinger.fingerId];
                pointer.Move(id, position);
                fingerPositions_[id] = position;
            } else if (event.type == SDL_FINGERUP && known) {
                const int id = fingers_[event.tfinger.fingerId];
                pointer.Release(id, position);
                fingers_.erase(event.tfinger.fingerId);
                fingerPositions_.erase(id);
            }
            return Request::None;
        }
        default:
            return Request::None;
    }
}

int WindowInput::TouchPointer(SDL_FingerID finger) {
    // Takes the lowest free id: with 0 and 1 down, lifting 0 gives the next finger 0 again. Ids
    // start at 0 and can't meet the mouse's -1.
    int id = 0;
    while (fingerPositions_.count(id) > 0) {
        ++id;
    }
    fingers_[finger] = id;
    return id;
}

void WindowInput::ReleaseAll() {
    auto& pointer = world_.System<engine::PointerInput>();
    if (mouseDown_) {
        pointer.Release(MOUSE_POINTER_ID, mousePosition_);
        mouseDown_ = false;
    }
    for (const auto& [id, position] : fingerPositions_) {
        pointer.Release(id, position);
    }
    // A finger still on the glass is unknown from here on, so its later motion and lifting are
    // ignored until it goes down anew.
    fingers_.clear();
    fingerPositions_.clear();
    keyboard_.ReleaseAll();
}

}  // namespace app
