/*
 * Keeps the PhysicsWorld's bodies in step with which are enabled.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

namespace engine {

void RigidBody::OnEnabled() {
    World().System<PhysicsWorld>().Add(*this);
}

void RigidBody::OnDisabled() {
    // Otherwise an unapplied move would take effect after re-enabling.
    pendingPosition_.value.reset();
    World().System<PhysicsWorld>().Remove(*this);
}

}  // namespace engine
