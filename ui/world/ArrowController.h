#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Singleton.h"
#include "game/services/IPointingArrow.h"

namespace game {

// The 3D arrow beside the player that turns towards where the player should go next. Callers give
// it a target and show it; it hides itself once its owner stands close enough to the target,
// measured on the ground plane, and keeps turning while hidden.
class ArrowController : public framework::Singleton<ArrowController>, public IPointingArrow {
public:
    // The object the arrow points from (the player).
    engine::Ref<engine::SceneObject> arrowOwner;
    // Subtracted from the computed rotation, to fit the arrow model.
    engine::Vec3 rotationCorrection{0, 0, 0};
    float proximityDisableThreshold = 1;
    // The object whose node the arrow points at; none at start.
    engine::Ref<engine::SceneObject> pointingTarget;

    void ToggleSelf(bool value) override;
    void SetTarget(engine::SceneNode* target) override;

protected:
    // Only hides the arrow: the singleton's lookup finds the instance on its first use.
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace game
