#pragma once

#include "engine/math/Vec.h"
#include "engine/ui/UiHit.h"

namespace engine {

class SceneObject;
class World;

// Finds what the pointer touches on the canvases.
class UiRaycast {
public:
    // The topmost graphic under a screen point that catches the pointer: enabled, raycastTarget on,
    // on an active object inside a canvas, covering the point, and under no group that lets the
    // pointer through. Topmost is drawn last: later canvases (Canvas::RootsInDrawOrder), then later
    // siblings and deeper children.
    static UiHit TopmostAt(World& world, const Vec2& screenPoint);

private:
    static UiGraphic* TopmostIn(const SceneObject& object, const Vec2& screenPoint);
    static bool Catches(const UiGraphic& graphic, const Vec2& screenPoint);
};

}  // namespace engine
