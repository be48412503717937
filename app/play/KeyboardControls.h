#pragma once

#include <SDL_keycode.h>

#include "app/input/JoystickFinger.h"
#include "engine/math/Vec.h"

namespace engine {
class World;
}

namespace app {

// The keyboard as an alternative to touching the screen: arrows and WASD hold the on-screen
// joystick over in their direction through the pointer input (as a finger would), and Escape
// opens or closes the upgrade panel as its buttons do. While the panel is open (it hides the
// stick) or a camera preview mutes the stick, the keys leave the joystick alone.
class KeyboardControls {
public:
    // The pointer id of the keyboard's finger on the joystick.
    static constexpr int POINTER_ID = -2;

    explicit KeyboardControls(engine::World& world) : world_(world), finger_(world, POINTER_ID) {}

    // A key went down or up; returns whether it is one of these controls.
    bool OnKey(SDL_Keycode key, bool down);
    // Lets go of every key (the window lost the focus).
    void ReleaseAll();
    // Brings the joystick to the keys held now; call once before each tick.
    void Update();

private:
    engine::Vec2 HeldDirection() const;
    void ToggleUpgradePanel();

    engine::World& world_;
    bool left_ = false;
    bool right_ = false;
    bool up_ = false;
    bool down_ = false;
    JoystickFinger finger_;
};

}  // namespace app
