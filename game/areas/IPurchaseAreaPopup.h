#pragma once

#include "engine/math/Vec.h"

namespace game {

// What a purchase area asks of the popup over it. The popup itself lives with the world-anchored
// UI, which the areas may not name.
class IPurchaseAreaPopup {
public:
    virtual ~IPurchaseAreaPopup() = default;

    // The gold paid so far and the price.
    virtual void ChangeProgress(int currentProgress, int targetProgress) = 0;
    // Hangs the popup over a world point; called every frame by its owner.
    virtual void SetPosition(const engine::Vec3& worldPosition) = 0;
    // Shows the popup, or hides it while it stays active.
    virtual void ToggleSelfScale(bool value) = 0;
};

}  // namespace game
