/*
 * Fills the pools with hidden copies of their templates and, on a burst, shows a pool's images at
 * random start points, sends them toward the target and schedules their hiding. Burst and
 * BurstFrom both end in BurstAround and differ only in whether a canvas point shifts the start
 * points. A pool is addressed by its index in itemsToPool, which the pool list has to match.
 * Hiding and the final callbacks run later through RoutineHost, so they hold references and test
 * them before use.
 */
#include "framework/effects/UI_BurstController.h"

#include <algorithm>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"

#include "engine/scene/SceneNode.h"
#include "engine/scene/World.h"
#include "framework/core/RoutineHost.h"
#include "framework/effects/UI_BurstEntity.h"
#include "framework/random/PresentationRandom.h"

namespace framework {

void UI_BurstController::InitializePool() {
    engine::World& world = World();
    for (const UI_BurstObjectPoolItem& item : itemsToPool) {
        Pool pool;
        // A missing template still takes its place in the list, so later indices stay right.
        if (item.pooledObject) {
            for (int i = 0; i < item.pooledAmount; ++i) {
                engine::SceneObject& copy = world.Instantiate(*item.pooledObject, &Node());
                copy.SetActive(false);
                pool.emplace_back(copy);
            }
        }
        pooledObjectsList.push_back(std::move(pool));
        positions.push_back(0);
    }
}

float UI_BurstController::Draw(float min, float max) {
    if (randomData.useSeed) {
        return randomData.GetRandomValue(min, max);
    }
    // The bounds come in either order (the delay's do).
    return PresentationRandom::Of(World()).Range(std::min(min, max), std::max(min, max));
}

engine::Vec3 UI_BurstController::GetImagePosition(UI_BurstObjectPoolItem& burstObjectPoolItem) {
    const engine::UiRect* bounds = burstObjectPoolItem.originBounds.Get();
    const engine::Vec2 anchored = bounds != nullptr ? bounds->AnchoredPosition() : engine::Vec2(0, 0);
    const engine::Vec2 size = bounds != nullptr ? bounds->Size() : engine::Vec2(0, 0);
    // A 200 by 100 rectangle gives x from -100 to 100 and y from -50 to 50 around its anchored
    // position. Without a rectangle both ranges shrink to zero. x is drawn before y, and swapping
    // them would change what a seeded sequence produces.
    const float x = Draw(-size.x / 2, size.x / 2);
    const float y = Draw(-size.y / 2, size.y / 2);
    return {anchored.x + x, anchored.y + y, 0};
}

std::optional<engine::Vec3> UI_BurstController::CanvasPointOf(const engine::SceneObject& origin) const {
    if (const engine::UiRect* rect = origin.Get<engine::UiRect>()) {
        const auto corners = rect->WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre of the
        // rectangle.
        return (corners[0] + corners[2]) * 0.5f;
    }
    const engine::Camera* camera = engine::Camera::Main(World());
    const engine::Canvas* canvas = Object().GetInParents<engine::Canvas>();
    if (camera == nullptr || canvas == nullptr) {
        return std::nullopt;
    }
    const engine::Vec3 screen = camera->WorldToScreenPoint(origin.Node().Position());
    // A point that is not in front of the camera has no usable screen position, so the burst falls
    // back to the plain one.
    if (screen.z <= 0) {
        return std::nullopt;
    }
    return canvas->ScreenToPlane(engine::Vec2(screen), Node());
}

engine::Vec3 UI_BurstController::TargetCentre(const UI_BurstObjectPoolItem& item) {
    const auto corners = item.target->WorldCorners();
    const engine::SceneNode* canvas = item.targetCanvas ? &item.targetCanvas->Node() : nullptr;
    // Both extremes start from a real corner; starting from zero would stretch the bounds to the
    // canvas origin.
    engine::Vec3 min = canvas != nullptr ? canvas->InverseTransformPoint(corners[0]) : corners[0];
    engine::Vec3 max = min;
    for (const engine::Vec3& corner : corners) {
        const engine::Vec3 relative = canvas != nullptr ? canvas->InverseTransformPoint(corner) : corner;
        min = glm::min(min, relative);
        max = glm::max(max, relative);
    }
    const engine::Vec3 centre = (min + max) * 0.5f;
    return canvas != nullptr ? canvas->TransformPoint(centre) : centre;
}

void UI_BurstController::Burst(int burstEntityIndex) {
    BurstAround(burstEntityIndex, std::nullopt);
}

void UI_BurstController::BurstFrom(int burstEntityIndex, engine::Ref<engine::SceneObject> origin) {
    BurstAround(burstEntityIndex, origin ? CanvasPointOf(*origin) : std::nullopt);
}

void UI_BurstController::BurstAround(int burstEntityIndex, const std::optional<engine::Vec3>& origin) {
    if (!HasPool(burstEntityIndex)) {
        return;
    }
    UI_BurstObjectPoolItem& item = itemsToPool[static_cast<std::size_t>(burstEntityIndex)];
    // With a transition time of 1 and an offset of 0.25, images are hidden after 0.75 to 1.25
    // seconds and the final callbacks are due at 1.25.
    const float longestDelay = item.transitionTime + item.transitionTimeOffset;
    for (const engine::Ref<engine::SceneObject>& pooled : GetAllPooledObjects(burstEntityIndex)) {
        engine::SceneObject* image = pooled.Get();
        if (image == nullptr) {
            continue;
        }
        image->SetActive(true);
        auto* entity = image->Get<UI_BurstEntity>();
        engine::Vec2 start(GetImagePosition(item));
        if (origin && entity != nullptr) {
            // A start of (5, 77) and an origin at (300, 200) in the image's anchored space give
            // (305, 277).
            start += entity->AnchoredPositionOf(*origin);
        }
        if (auto* rect = image->Get<engine::UiRect>()) {
            // The start has to be set before MoveToTarget, whose line begins where the rectangle
            // then is.
            rect->SetAnchoredPosition(start);
        }
        const float delay = Draw(longestDelay, item.transitionTime - item.transitionTimeOffset);
        // The image flies for as long as it is shown; the move goes when the image is hidden.
        if (entity != nullptr && item.target) {
            entity->MoveToTarget(entity->AnchoredPositionOf(TargetCentre(item)), delay);
        }
        // The lambda copies the reference, as the image may be destroyed before the delay ends.
        RoutineHost::Execute(delay, [pooled] {
            if (pooled) {
                pooled->SetActive(false);
            }
        });
    }
    // This stands outside the loop, so skipped images do not change how often the event is raised.
    RoutineHost::Execute(longestDelay, [controller = engine::Ref<UI_BurstController>(this)] {
        if (controller) {
            controller->OnAllImagesReached.Invoke();
            controller->OnAllImagesReachedCallbacks.Invoke();
        }
    });
}

void UI_BurstController::PreviewBurst() {
    Burst(previewIndex);
}

}  // namespace framework
