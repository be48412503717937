#pragma once

#include "engine/scene/SceneNode.h"
#include "engine/scene/World.h"

namespace game {

// The guiding arrow as the progression and the tutorial see it. The arrow itself belongs to the
// world-space UI, which the game may not name.
class IPointingArrow {
public:
    virtual ~IPointingArrow() = default;

    // Shows the arrow at full size or hides it at scale zero.
    virtual void ToggleSelf(bool value) = 0;
    virtual void SetTarget(engine::SceneNode* target) = 0;

    // The scene's arrow, or none.
    static IPointingArrow* Find() {
        return engine::World::HasCurrent() ? engine::World::Current().FindFirstActive<IPointingArrow>()
                                           : nullptr;
    }

    // Shows the scene's arrow pointing at `target`; nothing without an arrow.
    static void PointAt(engine::SceneNode& target) {
        if (IPointingArrow* arrow = Find()) {
            arrow->ToggleSelf(true);
            arrow->SetTarget(&target);
        }
    }
};

}  // namespace game
