#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "framework/effects/FollowRotationMode.h"

namespace engine {
class SceneNode;
}

namespace framework {

// Keeps its node at a fixed world offset from a target node, after the frame's ordinary updates, and
// optionally takes on the target's rotation. The offset does not turn with the target.
class AbstractObjectFollow : public engine::Component {
public:
    bool followRotation = true;
    FollowRotationMode followRotationMode = FollowRotationMode::XYZ;
    engine::Vec3 offset{0, 0, 0};

    // The node to follow, or none.
    virtual engine::SceneNode* Target() const = 0;

protected:
    void OnAfterFrame() override;
    void Follow(engine::SceneNode& target);
    void UpdateRotation(engine::SceneNode& target);

    // World rotations as Euler degrees in [0, 360), refreshed each followed frame.
    engine::Vec3 transformRotationEuler{0, 0, 0};
    engine::Vec3 targetRotationEuler{0, 0, 0};
};

}  // namespace framework
