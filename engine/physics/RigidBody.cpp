/*
 * Enters a body into its world's PhysicsWorld while it is enabled and takes it out again when
 * disabled.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

namespace engine {

// enabledSlot_ is left out as well: the copy starts with a fresh slot, not the original's place
// among the enabled bodies.
RigidBody::RigidBody(const RigidBody& other)
    : Component(other),
      isKinematic(other.isKinematic),
      useGravity(other.useGravity),
      velocity(other.velocity) {}

RigidBody& RigidBody::operator=(const RigidBody& other) {
    Component::operator=(other);
    isKinematic = other.isKinematic;
    useGravity = other.useGravity;
    velocity = other.velocity;
    return *this;
}

void RigidBody::OnEnabled() {
    World().System<PhysicsWorld>().Add(*this);
}

void RigidBody::OnDisabled() {
    // Without this, a move asked for before disabling would still be carried out after the body is
    // enabled again.
    pendingPosition_.reset();
    World().System<PhysicsWorld>().Remove(*this);
}

}  // namespace engine
