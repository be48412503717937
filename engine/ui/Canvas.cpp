/*
 * Works out how a canvas relates to the display: its scale factor, its size in canvas units, where
 * its node sits and how points map between screen and world. EventCamera decides which path
 * placement and mapping take; without a camera, world x and y are screen pixels. UiRect asks
 * DrivesLayout first, and only then takes its size from CanvasSize and its placement from
 * PlaceNode. The scale factor is kept until UiLayoutVersion or the display size changes, so a
 * setter that affects it has to advance that version.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/DisplaySize.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiLayoutVersion.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

// A canvas scaled to nothing would divide by zero in its layout.
constexpr float MIN_SCALE_FACTOR = 1e-4f;

}  // namespace

std::vector<Canvas*> Canvas::RootsInDrawOrder(engine::World& world) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : world.ClassState<EnabledComponents<Canvas>>().All()) {
        if (canvas->IsRootCanvas()) {
            roots.push_back(canvas);
        }
    }
    // Overlays sort after the other canvases whatever their sorting order: a world space canvas
    // with order 5 still comes before an overlay with order 0. The sort must be stable, since
    // canvases that compare equal keep the order of the enabled list.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        const bool aOverlay = a->renderMode_ == CanvasRenderMode::Overlay;
        const bool bOverlay = b->renderMode_ == CanvasRenderMode::Overlay;
        if (aOverlay != bOverlay) {
            return bOverlay;
        }
        return a->sortingOrder_ < b->sortingOrder_;
    });
    return roots;
}

Canvas::Canvas() {
    UiLayoutVersion::Advance();
}

Canvas::Canvas(const Canvas& other) : Component(other) {
    *this = other;
    // The assignment also copied the other canvas's kept factor. Clearing it resets the version to
    // 0, which the layout count, starting at 1, does not match, so the first read computes afresh.
    keptScale_ = {};
    UiLayoutVersion::Advance();
}

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    renderMode_ = mode;
    UiLayoutVersion::Advance();
}

// The factor is recomputed only when the layout version or the display size differs from the kept
// ones. Level of detail such as the plane distance is not part of the key because the factor does
// not depend on it.
float Canvas::ScaleFactor() const {
    const DisplaySize& display = DisplaySize::Of(World());
    const std::uint64_t version = UiLayoutVersion::Current();
    if (keptScale_.version != version || keptScale_.displayWidth != display.width ||
        keptScale_.displayHeight != display.height) {
        keptScale_ = {version, display.width, display.height, ComputeScaleFactor()};
    }
    return keptScale_.factor;
}

// Level data may hold any number, so reads keep the ranges that the setters keep.
float Canvas::ComputeScaleFactor() const {
    if (!scaleWithScreen_) {
        return std::max(scaleFactor_, MIN_SCALE_FACTOR);
    }
    const DisplaySize& display = DisplaySize::Of(World());
    // With a reference of 1080 x 1920 and a display of 2160 x 1920, widthLog is 1 and heightLog is
    // 0. A match of 0 then gives a factor of 2, a match of 1 gives 1, and 0.5 gives about 1.41.
    // The reference is raised to at least 1 to keep the division defined.
    const float widthLog =
        std::log2(static_cast<float>(display.width) / std::max(referenceResolution_.x, 1.0f));
    const float heightLog =
        std::log2(static_cast<float>(display.height) / std::max(referenceResolution_.y, 1.0f));
    // Blending the logarithms keeps a match of 0.5 neutral between widening and heightening.
    return std::max(std::exp2(widthLog + (heightLog - widthLog) * WidthHeightMatch()), MIN_SCALE_FACTOR);
}

float Canvas::WidthHeightMatch() const {
    return std::clamp(widthHeightMatch_, 0.0f, 1.0f);
}

void Canvas::SetScaleFactor(float factor) {
    scaleFactor_ = std::max(factor, MIN_SCALE_FACTOR);
    scaleWithScreen_ = false;
    UiLayoutVersion::Advance();
}

void Canvas::SetScaleWithScreen(const Vec2& referenceResolution, float widthHeightMatch) {
    referenceResolution_ = referenceResolution;
    widthHeightMatch_ = std::clamp(widthHeightMatch, 0.0f, 1.0f);
    scaleWithScreen_ = true;
    UiLayoutVersion::Advance();
}

bool Canvas::IsRootCanvas() const {
    // The search starts at the parent so that the canvas does not find itself.
    const SceneNode* parent = Node().Parent();
    return parent == nullptr || parent->Object().GetInParents<Canvas>() == nullptr;
}

Camera* Canvas::EventCamera() const {
    switch (renderMode_) {
        case CanvasRenderMode::Overlay:
            return nullptr;
        case CanvasRenderMode::CameraSpace:
            return worldCamera_.Get();
        case CanvasRenderMode::WorldSpace:
            return worldCamera_ ? worldCamera_.Get() : Camera::Main(World());
    }
    return nullptr;
}

Vec3 Canvas::WorldToScreen(const Vec3& worldPoint) const {
    if (const Camera* camera = EventCamera()) {
        return camera->WorldToScreenPoint(worldPoint);
    }
    return {worldPoint.x, worldPoint.y, 1};
}

std::optional<Vec3> Canvas::ScreenToPlane(const Vec2& screenPoint, const SceneNode& node) const {
    const Camera* camera = EventCamera();
    if (camera == nullptr) {
        return Vec3(screenPoint, node.Position().z);
    }
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const Vec3 normal = node.Forward();
    // Dividing by this gives the distance along the ray, so a value near zero, with the ray
    // running along the plane, has to be turned away first.
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < 1e-6f) {
        return std::nullopt;
    }
    const float distance = glm::dot(node.Position() - ray.origin, normal) / facing;
    if (distance < 0) {
        return std::nullopt;
    }
    return ray.PointAt(distance);
}

bool Canvas::DrivesLayout() const {
    return renderMode_ != CanvasRenderMode::WorldSpace && IsRootCanvas();
}

Vec2 Canvas::CanvasSize() const {
    const DisplaySize& display = DisplaySize::Of(World());
    // A display of 1080 x 1920 pixels with a factor of 2 makes a canvas of 540 x 960 units.
    return Vec2(static_cast<float>(display.width), static_cast<float>(display.height)) / ScaleFactor();
}

void Canvas::PlaceNode() const {
    SceneNode& node = Node();
    const float scale = ScaleFactor();
    if (const Camera* camera = EventCamera()) {
        // Fill the camera's view at the plane distance: one canvas unit covers the world length of
        // one pixel there, times the scale factor.
        const SceneNode& view = camera->Node();
        // For a field of view of 90 degrees and a plane distance of 100 the view is 200 high; over
        // 1000 pixels with a scale factor of 2, one canvas unit becomes 0.4 world units.
        const float viewHeight = 2 * planeDistance_ * std::tan(glm::radians(camera->FieldOfView()) * 0.5f);
        const float unit = viewHeight / static_cast<float>(camera->PixelHeight()) * scale;
        node.SetPositionAndRotation(view.Position() + view.Forward() * planeDistance_, view.Rotation());
        node.SetLocalScale(Vec3(unit));
        return;
    }
    const DisplaySize& display = DisplaySize::Of(World());
    // The root rectangle is centred on its node, so putting the node at the middle of the display
    // makes the rectangle cover it from corner to corner.
    node.SetPositionAndRotation(
        Vec3(static_cast<float>(display.width) * 0.5f, static_cast<float>(display.height) * 0.5f, 0),
        Quat(1, 0, 0, 0));
    node.SetLocalScale(Vec3(scale));
}

void Canvas::OnCreate() {
    if (Object().Get<UiRect>() == nullptr) {
        Object().Add<UiRect>();
    }
}

void Canvas::OnEnabled() {
    World().ClassState<EnabledComponents<Canvas>>().Add(*this, enabledSlot_);
}
void Canvas::OnDisabled() {
    World().ClassState<EnabledComponents<Canvas>>().Remove(enabledSlot_);
}

}  // namespace engine
