/*
 * Converts pointer positions into a stick vector in units of the background's radius.
 * OnPointerDown and OnDrag recompute `input` in a fixed order: offset from the centre, axis
 * filter, then dead zone and rim limit, after which the handle is placed from the result.
 * OnPhysicsStep publishes that stored vector, and OnPointerUp clears it. Horizontal and Vertical
 * read the same vector and can snap it on the way out, so snapping changes neither the handle nor
 * the published value.
 */
#include "ui/screen/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "framework/events/EventController.h"

namespace game {

namespace {

const engine::Vec2 CENTRE{0.5f, 0.5f};

// The angle in degrees between two vectors; 0 when either has no length.
float AngleBetween(const engine::Vec2& from, const engine::Vec2& to) {
    const float lengths = std::sqrt(engine::SquaredLength(from) * engine::SquaredLength(to));
    if (lengths < 1e-15f) {
        return 0;
    }
    // Rounding can push the quotient just past 1 or -1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

float Sign(float value) {
    return value > 0 ? 1.0f : -1.0f;
}

}  // namespace

float Joystick::Horizontal() const {
    return snapX ? SnapFloat(input.x, game::AxisOptions::Horizontal) : input.x;
}

float Joystick::Vertical() const {
    return snapY ? SnapFloat(input.y, game::AxisOptions::Vertical) : input.y;
}

void Joystick::SetHandleRange(float value) {
    handleRange = std::abs(value);
}

void Joystick::SetDeadZone(float value) {
    deadZone = std::abs(value);
}

void Joystick::OnFirstFrame() {
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    baseRect = Object().Get<engine::UiRect>();
    canvas = Object().GetInParents<engine::Canvas>();
    if (canvas == nullptr) {
        engine::Log::Error("The Joystick is not placed inside a canvas");
    }
    if (background != nullptr) {
        // OnDrag takes the background's node position as the circle's centre, which needs the
        // pivot in its middle.
        background->SetPivot(CENTRE);
    }
    if (handle != nullptr) {
        handle->SetAnchors(CENTRE, CENTRE);
        handle->SetPivot(CENTRE);
        handle->SetAnchoredPosition({0, 0});
    }
}

void Joystick::OnPointerDown(const engine::PointerEventData& eventData) {
    // The drag runs first, so `input` already holds the touch when InputStarted goes out.
    OnDrag(eventData);
    framework::EventController::TriggerEvent(framework::ObservedEventType::InputStarted);
}

void Joystick::OnDrag(const engine::PointerEventData& eventData) {
    if (background == nullptr) {
        return;
    }
    cam = canvas != nullptr && canvas->RenderMode() == engine::CanvasRenderMode::CameraSpace
              ? canvas->WorldCamera()
              : nullptr;
    background->Place();
    const engine::Vec3 backgroundPosition = background->Node().Position();
    const engine::Vec2 centre = cam != nullptr ? engine::Vec2(cam->WorldToScreenPoint(backgroundPosition))
                                               : engine::Vec2(backgroundPosition);
    const engine::Vec2 radius = background->Size() / 2.0f;
    const float scaleFactor = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    // With a radius of 100, a scale factor of 2 and a pointer 100 pixels right of the centre, this
    // gives 100 / 200 = 0.5.
    input = (eventData.position - centre) / (radius * scaleFactor);
    // Must precede the length: with Horizontal, (0.6, 2) becomes (0.6, 0) of length 0.6 and is not
    // cut to the rim.
    FormatInput();
    const float magnitude = glm::length(input);
    const engine::Vec2 normalised =
        magnitude > MIN_NORMALISABLE_LENGTH ? input / magnitude : engine::Vec2(0, 0);
    HandleInput(magnitude, normalised, radius, cam);
    if (handle != nullptr) {
        handle->SetAnchoredPosition(input * radius * handleRange);
    }
}

void Joystick::HandleInput(float magnitude, engine::Vec2 normalised, engine::Vec2, engine::Camera*) {
    // With a dead zone of 0.2, a length of 0.2 gives zero, 0.5 stays 0.5 and 3 becomes 1; nothing
    // is rescaled between the dead zone and the rim.
    if (magnitude > deadZone) {
        if (magnitude > 1) {
            input = normalised;
        }
    } else {
        input = {0, 0};
    }
}

void Joystick::OnPointerUp(const engine::PointerEventData&) {
    input = {0, 0};
    if (handle != nullptr) {
        handle->SetAnchoredPosition({0, 0});
    }
    framework::EventController::TriggerEvent(framework::ObservedEventType::InputStopped);
}

void Joystick::OnPhysicsStep() {
    if (engine::SquaredLength(input) >= MIN_SQUARED_INPUT && isActive) {
        framework::EventController::TriggerEvent(framework::ObservedEventType::InputCommencing, input);
    }
}

void Joystick::FormatInput() {
    if (axisOptions == game::AxisOptions::Horizontal) {
        input.y = 0;
    } else if (axisOptions == game::AxisOptions::Vertical) {
        input.x = 0;
    }
}

float Joystick::SnapFloat(float value, game::AxisOptions snapAxis) const {
    if (value == 0) {
        return 0;
    }
    if (axisOptions != game::AxisOptions::Both) {
        return Sign(value);
    }
    // Degrees away from straight up, 0 to 180. With both axes snapped, (0.6, 0.6) lies at 45 and
    // gives (1, 1), while (0.1, 0.9) lies at about 6 and gives (0, 1).
    const float angle = AngleBetween(input, {0, 1});
    switch (snapAxis) {
        case game::AxisOptions::Horizontal:
            return angle < SNAP_HORIZONTAL_MIN_ANGLE || angle > SNAP_HORIZONTAL_MAX_ANGLE ? 0 : Sign(value);
        case game::AxisOptions::Vertical:
            return angle > SNAP_VERTICAL_MIN_ANGLE && angle < SNAP_VERTICAL_MAX_ANGLE ? 0 : Sign(value);
        case game::AxisOptions::Both:
            break;
    }
    return value;
}

}  // namespace game
