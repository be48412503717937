#pragma once

#include <vector>

#include "engine/callback/Event.h"
#include "engine/math/Vec.h"
#include "framework/effects/UI_BurstObjectPoolItem.h"
#include "framework/pooling/PoolingObjectBase.h"
#include "framework/random/RandomFloatData.h"

namespace framework {

// Bursts of small screen images: every image of one pool appears at a random point of the pool's
// origin rectangle, flies toward the centre of its target and is hidden after its own random delay
// around the pool's transition time. OnAllImagesReached follows once the longest delay has passed.
class UI_BurstController : public PoolingObjectBase {
public:
    // The source of every random number of a burst; its own bounds are not used.
    RandomFloatData randomData;
    std::vector<UI_BurstObjectPoolItem> itemsToPool;
    // Raised once per burst.
    engine::Event<> OnAllImagesReached;
    // The pool PreviewBurst shows.
    int previewIndex = 0;

    // One burst of every image of pool `burstEntityIndex`, shown or not; nothing for a pool that
    // does not exist.
    void Burst(int burstEntityIndex);
    void PreviewBurst();
    // A random start point in the origin rectangle, as an anchored position.
    engine::Vec3 GetImagePosition(UI_BurstObjectPoolItem& burstObjectPoolItem);

protected:
    void InitializePool() override;

private:
    // The centre of the bounds of the target, measured against the target canvas, as a world point.
    static engine::Vec3 TargetCentre(const UI_BurstObjectPoolItem& item);
};

}  // namespace framework
