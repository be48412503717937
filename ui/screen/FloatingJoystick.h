#pragma once

#include <optional>

#include "engine/math/Vec.h"
#include "ui/screen/Joystick.h"

namespace game {

// A joystick whose background comes to where the finger lands anywhere on the stick's own rectangle,
// so that a level can give it a large catch area and keep the ring off the pads until it is
// touched; at touch-up the background goes back to where the layout put it.
class FloatingJoystick : public Joystick {
public:
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

private:
    std::optional<engine::Vec2> home_;
};

}  // namespace game
