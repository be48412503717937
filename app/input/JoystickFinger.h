#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Ref.h"

namespace engine {
class World;
}

namespace game {
class Joystick;
}

namespace app {

// A finger on the on-screen joystick, as a player's would be: it presses the stick's background
// through the pointer input and drags to its rim in a direction, so that the stick itself publishes
// the input (and keeps it to itself while muted). The keyboard and the autopilot steer with one.
class JoystickFinger {
public:
    JoystickFinger(engine::World& world, int pointerId) : world_(world), pointerId_(pointerId) {}

    // Whether a finger on the stick steers now: a stick shows on the screen and its input is on
    // (a camera preview mutes it, the upgrade panel hides it).
    bool CanSteer();
    // Holds the stick over at its rim towards `direction` (unit length), pressing it first when the
    // finger is up; lets go when the stick cannot steer.
    void Hold(const engine::Vec2& direction);
    void Release();
    bool IsDown() const { return pressed_; }

private:
    game::Joystick* Stick();

    engine::World& world_;
    const int pointerId_;
    engine::Ref<game::Joystick> stick_;
    bool pressed_ = false;
    engine::Vec2 position_{0, 0};
};

}  // namespace app
