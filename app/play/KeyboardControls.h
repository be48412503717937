#pragma once

#include <SDL_keycode.h>

#include "engine/math/Vec.h"

namespace engine {
class World;
}

namespace app {

// The keyboard as an alternative to touching the screen: arrows and WASD hold the on-screen
// joystick over in their direction through the pointer input (as a finger would), and Escape
// opens or closes the upgrade panel as its buttons do. While the panel is open the keys leave the
// joystick alone.
class KeyboardControls {
public:
    // The pointer id of the keyboard's finger on the joystick.
    static constexpr int POINTER_ID = -2;

    explicit KeyboardControls(engine::World& world) : world_(world) {}

    // A key went down or up; returns whether it is one of these controls.
    bool OnKey(SDL_Keycode key, bool down);
    // Lets go of every key (the window lost the focus).
    void ReleaseAll();
    // Brings the joystick to the keys held now; call once before each tick.
    void Update();

private:
    engine::Vec2 HeldDirection() const;
    void ToggleUpgradePanel();
    void Release();

    engine::World& world_;
    bool left_ = false;
    bool right_ = false;
    bool up_ = false;
    bool down_ = false;
    bool pressed_ = false;
    engine::Vec2 position_{0, 0};
};

}  // namespace app
