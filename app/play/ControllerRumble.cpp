/*
 * Keeps a map of open SDL controllers that follows the plug and unplug events given to Handle, and
 * PulseMedium rumbles whatever is in it. The destructor closes the rest, so it has to run before
 * SDL is shut down.
 */
#include "app/play/ControllerRumble.h"

namespace app {

namespace {

constexpr Uint16 MEDIUM_STRENGTH = 0x7000;
constexpr Uint32 MEDIUM_MILLISECONDS = 60;

}  // namespace

ControllerRumble::~ControllerRumble() {
    for (const auto& [id, controller] : controllers_) {
        SDL_GameControllerClose(controller);
    }
}

void ControllerRumble::Handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
            // SDL's added event carries a device index but its removed event an instance id, so
            // the map is keyed by instance id for the removal to find its entry.
            controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
        }
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        if (const auto it = controllers_.find(event.cdevice.which); it != controllers_.end()) {
            SDL_GameControllerClose(it->second);
            controllers_.erase(it);
        }
    }
}

void ControllerRumble::PulseMedium() {
    for (const auto& [id, controller] : controllers_) {
        SDL_GameControllerRumble(controller, MEDIUM_STRENGTH, MEDIUM_STRENGTH, MEDIUM_MILLISECONDS);
    }
}

}  // namespace app
