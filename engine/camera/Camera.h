#pragma once

#include "engine/camera/Ray.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/EnabledComponents.h"

namespace engine {

namespace types {
class TypeRegistry;
}

// A perspective camera looking along its node's forward axis (+Z), with +Y of the node up on the
// screen. Screen points are in pixels from the bottom-left corner of the display.
class Camera : public Component {
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    // The first enabled camera on an active object tagged MAIN_CAMERA_TAG, else the first enabled
    // camera, else none. "First" means enabled earliest.
    static Camera* Main(engine::World& world);

    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float verticalDegrees) { fieldOfView_ = verticalDegrees; }
    float NearPlane() const { return nearPlane_; }
    void SetNearPlane(float distance) { nearPlane_ = distance; }
    float FarPlane() const { return farPlane_; }

    // The display's pixel size (see DisplaySize).
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // x and y in pixels from the bottom-left corner; z is the distance in front of the camera along
    // its forward axis, negative for points behind it (whose x and y are then mirrored).
    Vec3 WorldToScreenPoint(const Vec3& worldPoint) const;
    // The ray from the near plane through a screen point, away from the camera.
    Ray ScreenPointToRay(const Vec2& screenPoint) const;
    // The world point at `depth` in front of the camera that shows at the screen point.
    Vec3 ScreenToWorldPoint(const Vec2& screenPoint, float depth) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend void RegisterCameraComponents(types::TypeRegistry& registry);

    // The direction in camera space (unit depth) that shows at a screen point.
    Vec3 ViewDirection(const Vec2& screenPoint) const;
    float HalfHeightAtUnitDepth() const;

    float fieldOfView_ = 60;
    float nearPlane_ = 0.3f;
    float farPlane_ = 1000;
    EnabledComponents<Camera>::Slot enabledSlot_;
};

}  // namespace engine
