#pragma once

#include "engine/math/Vec.h"
#include "game/cars/CarJobImageType.h"

namespace game {

// What a car and its jobs ask of the job popup over the car. The popup itself lives with the
// world-anchored UI, which the cars may not name.
class ICarJobPopup {
public:
    virtual ~ICarJobPopup() = default;

    // "1/3": one of the car's three jobs done.
    virtual void ChangeJobCount(int currentCount, int targetCount) = 0;
    // The current job's progress, "3/" and "4".
    virtual void ChangeJobProgress(int currentProgress, int targetProgress) = 0;
    // Peak scale of the progress pulse.
    virtual void ChangeScaleFactor(float value) = 0;
    virtual void ChangeJobImage(CarJobImageType type) = 0;
    // Hangs the popup over a world point; called every frame by its owner.
    virtual void SetPosition(const engine::Vec3& worldPosition) = 0;
    // Shows the popup, or hides it while it stays active.
    virtual void ToggleSelfScale(bool value) = 0;
};

}  // namespace game
