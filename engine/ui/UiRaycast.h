#pragma once

#include <vector>

#include "engine/math/Vec.h"
#include "engine/ui/UiHit.h"

namespace engine {

class Canvas;
class SceneObject;
class World;

// Finds what the pointer touches on the canvases. It keeps its working lists from one look-up to
// the next, so that a look-up allocates nothing once they have grown to the canvases' size.
class UiRaycast {
public:
    // The topmost graphic under a screen point that catches the pointer: enabled, raycastTarget on,
    // on an active object inside a canvas, covering the point, and under no group that lets the
    // pointer through. Topmost is drawn last: later canvases (Canvas::RootsInDrawOrder), then later
    // siblings and deeper children.
    UiHit TopmostAt(World& world, const Vec2& screenPoint);

private:
    UiGraphic* TopmostIn(const SceneObject& object, const Vec2& screenPoint);
    static bool Catches(const UiGraphic& graphic, const Vec2& screenPoint);

    std::vector<Canvas*> roots_;
    // The graphics on the object looked at last: its children are looked at before it.
    std::vector<UiGraphic*> graphics_;
};

}  // namespace engine
