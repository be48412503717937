/*
 * Projects a world point through the main camera into canvas units and writes the result to the
 * element's rectangle. OnCreate looks up the rectangle, canvas and camera once, and the later
 * position and scale calls rely on what it stored.
 */
#include "ui/world/WorldUIObjectBase.h"

#include "engine/camera/DisplaySize.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace game {

void WorldUIObjectBase::OnCreate() {
    rt = Object().Get<engine::UiRect>();
    // Read before any hiding, since ToggleSelfScale restores exactly this value; scale changes
    // made later are lost on the next show.
    initialScale = Node().LocalScale();
    if (const engine::Canvas* canvas = Object().GetInParents<engine::Canvas>()) {
        parentCanvasRt = canvas->Object().Get<engine::UiRect>();
    }
    mainCamera = engine::Camera::Main(World());
}

engine::Vec2 WorldUIObjectBase::GetPosition(const engine::Vec3& worldPosition) const {
    const engine::Camera* camera = mainCamera.Get();
    const engine::UiRect* canvasRect = parentCanvasRt.Get();
    if (camera == nullptr || canvasRect == nullptr) {
        return worldPositionOffset;
    }
    // The depth is left out on purpose: a point behind the camera is placed as well.
    const engine::Vec3 screenPoint = camera->WorldToScreenPoint(worldPosition);
    const engine::Vec2 canvasSize = canvasRect->LayoutRect().size;
    // With canvas size and size delta both 1920 wide on a 960-pixel display, screen x 720 becomes
    // 1440, then 480 right of centre, before the offset.
    const engine::Vec2 sizeDelta = canvasRect->SizeDelta();
    const engine::DisplaySize& screen = engine::DisplaySize::Of(camera->World());
    const auto pixelWidth = static_cast<float>(screen.width);
    const auto pixelHeight = static_cast<float>(screen.height);
    // Pixels to canvas units, then the origin from the bottom-left corner to the canvas centre.
    return {screenPoint.x * (canvasSize.x / pixelWidth) - sizeDelta.x * 0.5f + worldPositionOffset.x,
            screenPoint.y * (canvasSize.y / pixelHeight) - sizeDelta.y * 0.5f + worldPositionOffset.y};
}

void WorldUIObjectBase::SetPosition(const engine::Vec3& worldPosition) {
    if (rt != nullptr) {
        rt->SetAnchoredPosition(GetPosition(worldPosition));
    }
}

void WorldUIObjectBase::ToggleSelfScale(bool value) {
    // Hiding leaves initialScale untouched, so repeated calls with the same value are harmless.
    Node().SetLocalScale(value ? initialScale : engine::Vec3(0, 0, 0));
}

}  // namespace game
