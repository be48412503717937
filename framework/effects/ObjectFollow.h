#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/effects/AbstractObjectFollow.h"

namespace framework {

// Follows a node set in the level data or by SetTarget.
class ObjectFollow : public AbstractObjectFollow {
public:
    // The followed object; its node is the target. Reads as none once the object is destroyed.
    engine::Ref<engine::SceneObject> target;

    engine::SceneNode* Target() const override;
    void SetTarget(engine::SceneNode* _target);
    // Where the follow step would put this node for a target at `node`; moves nothing.
    engine::Vec3 CalculateTargetCameraPosition(const engine::SceneNode& node) const;
};

}  // namespace framework
