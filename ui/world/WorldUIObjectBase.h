#pragma once

#include "engine/camera/Camera.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiRect.h"

namespace game {

// A UI element that hangs over a point of the 3D scene: its owner calls SetPosition every frame with
// the world point, and the element moves to where the main camera shows that point on the canvas.
// The result is relative to the canvas centre, so the element's anchors must sit there.
class WorldUIObjectBase : public engine::Component {
public:
    engine::Vec2 worldPositionOffset{0, 0};

    void SetPosition(const engine::Vec3& worldPosition);
    // The anchored position SetPosition would write; the offset alone while the camera or the
    // canvas is missing.
    engine::Vec2 GetPosition(const engine::Vec3& worldPosition) const;
    void SetWorldPositionOffset(const engine::Vec2& offset) { worldPositionOffset = offset; }
    // Shows the element at the scale it was created with, or hides it at scale zero while it stays
    // active and keeps following its point.
    void ToggleSelfScale(bool value);

protected:
    // Finds the element's rectangle, its canvas and the main camera; subclasses call it first.
    void OnCreate() override;

    engine::UiRect* rt = nullptr;
    engine::Ref<engine::Camera> mainCamera;

private:
    engine::Ref<engine::UiRect> parentCanvasRt;
    engine::Vec3 initialScale{1, 1, 1};
};

}  // namespace game
