#pragma once

#include <SDL.h>

#include <map>

namespace app {

// The game controllers plugged in, kept open so that a haptic pulse can rumble them.
class ControllerRumble {
public:
    ControllerRumble() = default;
    ControllerRumble(const ControllerRumble&) = delete;
    ControllerRumble& operator=(const ControllerRumble&) = delete;
    ~ControllerRumble();

    // Opens and closes controllers as they come and go; other events are left alone.
    void Handle(const SDL_Event& event);
    // One medium pulse on every open controller.
    void PulseMedium();

private:
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
};

}  // namespace app
