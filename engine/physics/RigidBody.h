#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/EnabledComponents.h"
#include "engine/scene/FreshOnCopy.h"

namespace engine {

// Makes an object (with the colliders on it and below it) take part in physics as one body.
// A kinematic body moves only where it is put; any other body also follows its velocity and,
// when asked, gravity, and is kept out of solid colliders that belong to no body.
class RigidBody : public Component {
public:
    RigidBody() = default;
    // A copy takes the settings, never a move still pending on the original.
    bool isKinematic = false;
    bool useGravity = true;
    // World units per second; applied each physics step to a body that is not kinematic.
    Vec3 velocity{0, 0, 0};

    // Puts the body at `position` (world) at the next physics step, before velocities apply.
    void MovePosition(const Vec3& position) { pendingPosition_.value = position; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;

    FreshOnCopy<std::optional<Vec3>> pendingPosition_;
    EnabledComponents<RigidBody>::Slot enabledSlot_;
};

}  // namespace engine
