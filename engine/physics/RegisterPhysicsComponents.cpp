/*
 * Describes the body and collider components to the type registry, pairing each field name with a
 * member pointer so that level data can refer to it by that text. The settings shared by all
 * colliders are described once on the base, and each shape takes them over through Inherits.
 */
#include "engine/physics/RegisterPhysicsComponents.h"

#include "engine/level/types/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsComponents(types::TypeRegistry& registry) {
    // A move pending from MovePosition is runtime state and has no field here.
    registry.Component<RigidBody>("RigidBody")
        .Field("isKinematic", &RigidBody::isKinematic)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("velocity", &RigidBody::velocity);
    // The abstract base, so that fields may refer to any collider.
    registry.Record<Collider>("Collider")
        .Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center);
    // Sizes carry the NonNegative range, unlike center, whose coordinates may have either sign.
    registry.Component<BoxCollider>("BoxCollider")
        .Inherits<Collider>()
        .Field("size", &BoxCollider::size, types::FieldRange::NonNegative);
    registry.Component<SphereCollider>("SphereCollider")
        .Inherits<Collider>()
        .Field("radius", &SphereCollider::radius, types::FieldRange::NonNegative);
    registry.Component<CapsuleCollider>("CapsuleCollider")
        .Inherits<Collider>()
        .Field("radius", &CapsuleCollider::radius, types::FieldRange::NonNegative)
        .Field("height", &CapsuleCollider::height, types::FieldRange::NonNegative);
}

}  // namespace engine
