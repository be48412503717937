#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/math/Vec.h"
#include "engine/physics/CollisionShape.h"
#include "engine/scene/Component.h"
#include "engine/scene/EnabledComponents.h"

namespace engine {

class RigidBody;

// Base of the collider kinds: a volume placed by the node (position, rotation and lossy scale).
// A trigger reports overlaps; a solid collider reports contacts and, when it belongs to no body,
// keeps bodies out. Overlaps count only when at least one side moves with a body.
// The physics world reads a collider's settings (trigger flag, centre, size) when it is enabled and
// whenever its node moves, never in between: a volume that stands still costs nothing.
class Collider : public Component {
public:
    Collider() = default;
    // A copy takes the settings, never the original's registration.
    Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger), center(other.center) {}
    Collider& operator=(const Collider& other) {
        Component::operator=(other);
        isTrigger = other.isTrigger;
        center = other.center;
        return *this;
    }

    bool isTrigger = false;
    // Centre of the volume in the node's own space.
    Vec3 center{0, 0, 0};

    // The volume in world space now.
    virtual CollisionShape WorldShape() const = 0;
    // The enabled body on this object or the nearest ancestor that has one, or none.
    RigidBody* AttachedBody() const;
    // Identity of the current registration with the physics world; 0 while disabled. A collider
    // that is disabled and enabled again is a new participant.
    std::uint32_t PhysicsId() const { return physicsId_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;

    std::uint32_t physicsId_ = 0;
    // Where the physics world keeps its proxy; valid while registered and the proxies are current.
    std::size_t proxyIndex_ = 0;
    EnabledComponents<Collider>::Slot enabledSlot_;
};

}  // namespace engine
