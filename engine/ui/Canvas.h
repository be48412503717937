#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/EnabledComponents.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneNode;
class UiRect;

namespace types {
class TypeRegistry;
}

enum class CanvasRenderMode {
    // Drawn over everything; world units of its elements are screen pixels.
    Overlay,
    // Placed `planeDistance` in front of its camera, filling the view; without a camera, as Overlay.
    CameraSpace,
    // A flat object in the scene, placed by its node and laid out by its own UiRect.
    WorldSpace,
};

// The root of a tree of UI elements. A root canvas (no canvas above it) outside world space sizes
// its own UiRect to the display in canvas units (pixels divided by the scale factor) and places its
// node accordingly. A UiRect is added on creation when the object has none.
class Canvas : public Component {
public:
    // The enabled root canvases in the order they are drawn: world and camera space first, then
    // overlays; by sorting order within each, then by the order they were enabled.
    static std::vector<Canvas*> RootsInDrawOrder(engine::World& world);

    // A new canvas may change the layout of the rectangles it holds (see UiLayoutVersion).
    Canvas();
    Canvas(const Canvas& other);
    Canvas& operator=(const Canvas& other) = default;

    CanvasRenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode);
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Pixels per canvas unit: the constant factor, or the one derived from the reference resolution.
    float ScaleFactor() const;
    float ComputeScaleFactor() const;
    // A constant factor (stops scaling with the screen).
    void SetScaleFactor(float factor);
    // Scaling with the screen: the factor follows the display's width (match 0), its height
    // (match 1) or a blend in between, relative to the reference resolution.
    bool ScalesWithScreen() const { return scaleWithScreen_; }
    Vec2 ReferenceResolution() const { return referenceResolution_; }
    float WidthHeightMatch() const;
    void SetScaleWithScreen(const Vec2& referenceResolution, float widthHeightMatch);

    bool IsRootCanvas() const;
    // The camera that shows the canvas to the pointer: none for overlays.
    Camera* EventCamera() const;
    // A world point of an element as shown on the screen: x and y in pixels, z the depth in front of
    // the event camera (1 without a camera).
    Vec3 WorldToScreen(const Vec3& worldPoint) const;
    // The world point on the plane of `node` (its local x-y plane) that shows at a screen point; none
    // when the plane is seen edge-on or lies behind the camera.
    std::optional<Vec3> ScreenToPlane(const Vec2& screenPoint, const SceneNode& node) const;

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class UiRect;
    friend void RegisterUiComponents(types::TypeRegistry& registry);

    // Whether this canvas sizes and places its own rectangle (see the class comment).
    bool DrivesLayout() const;
    // The root rectangle's size in canvas units.
    Vec2 CanvasSize() const;
    void PlaceNode() const;

    CanvasRenderMode renderMode_ = CanvasRenderMode::Overlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
    bool scaleWithScreen_ = false;
    Vec2 referenceResolution_{1080, 1920};
    float widthHeightMatch_ = 0;
    EnabledComponents<Canvas>::Slot enabledSlot_;
    // The scale factor as last worked out, for the layout version and display size it was worked out at.
    struct KeptScale {
        std::uint64_t version = 0;
        int displayWidth = 0;
        int displayHeight = 0;
        float factor = 1;
    };
    mutable KeptScale keptScale_;
};

}  // namespace engine
