/*
 * Links a collider to the nearest enabled body up its node's ancestry, and to the physics world's
 * list while it is enabled.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

// A disabled body does not end the climb: with one on the parent and an enabled one on the
// grandparent, the grandparent's is returned.
RigidBody* Collider::AttachedBody() const {
    for (const SceneNode* node = &Node(); node != nullptr; node = node->Parent()) {
        for (const auto& component : node->Object().Components()) {
            if (auto* body = ComponentCast<RigidBody>::Of(*component);
                body != nullptr && body->IsActiveAndEnabled()) {
                return body;
            }
        }
    }
    return nullptr;
}

void Collider::OnEnabled() {
    Node().Watch();
    World().System<PhysicsWorld>().Add(*this);
}

void Collider::OnDisabled() {
    Node().Unwatch();
    World().System<PhysicsWorld>().Remove(*this);
}

}  // namespace engine
