#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerDragHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "ui/screen/AxisOptions.h"

namespace engine {
class Camera;
class Canvas;
class UiRect;
}  // namespace engine

namespace game {

// The on-screen stick: turns a drag on its round background into an input vector of length at most
// 1, moves the handle to match and publishes the vector on the bus every physics step while it is
// deflected and input is enabled.
class Joystick : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerDragHandler,
                 public engine::PointerUpHandler {
public:
    // Squared input lengths below this count as no deflection.
    static constexpr float MIN_SQUARED_INPUT = 9.99999944e-11f;
    // Input lengths up to this have no direction.
    static constexpr float MIN_NORMALISABLE_LENGTH = 1e-5f;
    static constexpr float SNAP_HORIZONTAL_MIN_ANGLE = 22.5f;
    static constexpr float SNAP_HORIZONTAL_MAX_ANGLE = 157.5f;
    static constexpr float SNAP_VERTICAL_MIN_ANGLE = 67.5f;
    static constexpr float SNAP_VERTICAL_MAX_ANGLE = 112.5f;

    // How far the handle travels, as a fraction of the background's radius.
    float handleRange = 1;
    // Input lengths up to this count as no input.
    float deadZone = 0;
    game::AxisOptions axisOptions = game::AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    engine::Ref<engine::UiRect> background;
    engine::Ref<engine::UiRect> handle;
    engine::UiRect* baseRect = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Camera* cam = nullptr;
    engine::Vec2 input{0, 0};
    // Input enabled: while false nothing is published.
    bool isActive = true;

    float Horizontal() const;
    float Vertical() const;
    engine::Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    float HandleRange() const { return handleRange; }
    void SetHandleRange(float value);
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float value);
    game::AxisOptions AxisOptions() const { return axisOptions; }
    void SetAxisOptions(game::AxisOptions value) { axisOptions = value; }
    bool SnapX() const { return snapX; }
    void SetSnapX(bool value) { snapX = value; }
    bool SnapY() const { return snapY; }
    void SetSnapY(bool value) { snapY = value; }

    void ToggleInput(bool value) { isActive = value; }

    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

protected:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    // Keeps or rescales the raw input: none inside the dead zone, unit length beyond the rim.
    virtual void HandleInput(float magnitude, engine::Vec2 normalised, engine::Vec2 radius,
                             engine::Camera* camera);

private:
    void FormatInput();
    float SnapFloat(float value, game::AxisOptions snapAxis) const;
};

}  // namespace game
