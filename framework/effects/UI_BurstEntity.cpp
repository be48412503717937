/*
 * Slides one image along a straight line, a step per frame, and converts world points into the
 * anchored coordinates the slide works in. MoveToTarget keeps the running move in moveRoutine_, so
 * a new one starts from wherever the last one left the rectangle.
 */
#include "framework/effects/UI_BurstEntity.h"

#include <algorithm>

#include "engine/routine/Waits.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace framework {

void UI_BurstEntity::OnCreate() {
    rectTransform = Object().Get<engine::UiRect>();
}

void UI_BurstEntity::MoveToTarget(engine::Vec2 target, float duration) {
    if (moveRoutine_) {
        StopRoutine(moveRoutine_);
    }
    moveRoutine_ = StartRoutine(MoveToTargetRoutine(target, duration));
}

engine::Routine UI_BurstEntity::MoveToTargetRoutine(engine::Vec2 target, float duration) {
    if (!rectTransform) {
        co_return;
    }
    const engine::Vec2 start = rectTransform->AnchoredPosition();
    // The share is taken before time is added: a duration of 1 with frames of 0.25 gives 0, 0.25,
    // 0.5 and 0.75. A zero duration skips the loop, and so the division.
    for (float time = 0; time < duration && rectTransform;) {
        const float share = std::clamp(time / duration, 0.0f, 1.0f);
        rectTransform->SetAnchoredPosition(start + (target - start) * share);
        time += World().FrameTime();
        co_await engine::WaitForNextFrame{};
    }
}

engine::Vec2 UI_BurstEntity::AnchoredPositionOf(const engine::Vec3& worldPoint) const {
    if (!rectTransform) {
        return {0, 0};
    }
    // Must precede reading LocalPosition, as the subtraction below holds only once placed.
    rectTransform->Place();
    const engine::SceneNode& node = rectTransform->Node();
    const engine::SceneNode* parent = node.Parent();
    const engine::Vec2 local(parent != nullptr ? parent->InverseTransformPoint(worldPoint) : worldPoint);
    // Once placed, the node's local x and y are the anchor reference plus the anchored position.
    const engine::Vec2 anchorReference =
        engine::Vec2(node.LocalPosition()) - rectTransform->AnchoredPosition();
    return local - anchorReference;
}

}  // namespace framework
