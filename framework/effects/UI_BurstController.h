#pragma once

#include <optional>
#include <vector>

#include "engine/callback/Event.h"
#include "engine/level/types/LevelCallbackList.h"
#include "engine/math/Vec.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/effects/UI_BurstObjectPoolItem.h"
#include "framework/pooling/PoolingObjectBase.h"
#include "framework/random/RandomFloatData.h"

namespace framework {

// Bursts of small screen images: every image of one pool appears at a random point of the pool's
// origin rectangle, flies toward the centre of its target and is hidden after its own random delay
// around the pool's transition time. OnAllImagesReached follows once the longest delay has passed.
// Unless `randomData` is seeded, its numbers come from the presentation's own stream, never from
// the game's.
class UI_BurstController : public PoolingObjectBase {
public:
    // The source of every random number of a burst; its own bounds are not used.
    RandomFloatData randomData;
    std::vector<UI_BurstObjectPoolItem> itemsToPool;
    // Raised once per burst.
    engine::Event<> OnAllImagesReached;
    // Called with OnAllImagesReached: what a level shows or plays when the images arrive.
    engine::types::LevelCallbackList OnAllImagesReachedCallbacks;
    // The pool PreviewBurst shows.
    int previewIndex = 0;

    // One burst of every image of pool `burstEntityIndex`, shown or not; nothing for a pool that
    // does not exist.
    void Burst(int burstEntityIndex);
    void PreviewBurst();
    // A burst of pool `burstEntityIndex` from where `origin` shows on the screen (the centre of its
    // rectangle for a UI element, else the point where the main camera shows it): the pool's origin
    // rectangle is placed over that point, its anchored position kept as an offset from it (a
    // popup's height over a car, say). A plain Burst when the origin is gone or cannot be seen.
    void BurstFrom(int burstEntityIndex, engine::Ref<engine::SceneObject> origin);
    // A random start point in the origin rectangle, as an anchored position.
    engine::Vec3 GetImagePosition(UI_BurstObjectPoolItem& burstObjectPoolItem);

protected:
    void InitializePool() override;

private:
    // A burst whose start points spread around `origin`, a point on the canvas, when there is one.
    void BurstAround(int burstEntityIndex, const std::optional<engine::Vec3>& origin);
    // The point on the canvas where `origin` shows.
    std::optional<engine::Vec3> CanvasPointOf(const engine::SceneObject& origin) const;
    // One number of a burst between the bounds.
    float Draw(float min, float max);
    // The centre of the bounds of the target, measured against the target canvas, as a world point.
    static engine::Vec3 TargetCentre(const UI_BurstObjectPoolItem& item);
};

}  // namespace framework
