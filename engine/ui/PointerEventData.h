#pragma once

#include "engine/math/Vec.h"

namespace engine {

class Camera;
class SceneObject;

// One pointer event as a receiver sees it. Pointers only live during the call.
struct PointerEventData {
    int pointerId = 0;
    // Screen pixels from the bottom-left corner.
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    // Movement since the previous event of this pointer.
    Vec2 delta{0, 0};
    // The camera that shows the pressed element's canvas; none for overlay canvases.
    Camera* camera = nullptr;
    // The element that took the press (the receiver of this event).
    SceneObject* pressedObject = nullptr;
};

}  // namespace engine
