/*
 * Searches the canvases and their objects in the reverse of drawing order and stops at the first
 * graphic that catches the point, so whatever is drawn last wins.
 */
#include "engine/ui/UiRaycast.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {

UiHit UiRaycast::TopmostAt(World& world, const Vec2& screenPoint) {
    Canvas::RootsInDrawOrder(world, roots_);
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) {
        if (UiGraphic* graphic = TopmostIn((*it)->Object(), screenPoint)) {
            return {graphic, *it};
        }
    }
    return {};
}

UiGraphic* UiRaycast::TopmostIn(const SceneObject& object, const Vec2& screenPoint) {
    // An inactive object ends the search for its whole subtree, not just for itself.
    if (!object.IsActiveInScene()) {
        return nullptr;
    }
    const auto& children = object.Node().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (UiGraphic* graphic = TopmostIn((*it)->Object(), screenPoint)) {
            return graphic;
        }
    }
    // This list is shared by every level of the recursion, so it may be filled only after the
    // children are done; their calls would overwrite it.
    graphics_.clear();
    object.GetAll(graphics_);
    for (auto it = graphics_.rbegin(); it != graphics_.rend(); ++it) {
        if (Catches(**it, screenPoint)) {
            return *it;
        }
    }
    return nullptr;
}

bool UiRaycast::Catches(const UiGraphic& graphic, const Vec2& screenPoint) {
    if (!graphic.IsActiveAndEnabled() || !graphic.RaycastTarget()) {
        return false;
    }
    // A graphic whose object has no UiRect covers no area and cannot be hit.
    const UiRect* rect = graphic.Object().Get<UiRect>();
    return rect != nullptr && rect->ContainsScreenPoint(screenPoint) &&
           UiGroup::CatchesPointer(graphic.Object());
}

}  // namespace engine
