#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/OverlapDispatcher.h"
#include "engine/physics/OverlapEvent.h"
#include "engine/physics/OverlapTracker.h"
#include "engine/physics/RayHit.h"
#include "engine/scene/EnabledComponents.h"
#include "engine/scene/WorldSystem.h"

namespace engine {

class Collider;
class RigidBody;
class SceneNode;
class SceneObject;
class World;

// The physics of one world (world.System<PhysicsWorld>()). Each physics step:
//   1. bodies take their pending moves, then bodies that are not kinematic follow gravity and velocity;
//   2. those bodies are pushed out of solid colliders that belong to no body, along the axis of least
//      penetration, losing the velocity that pointed into the wall;
//   3. overlaps of collider pairs with a body on at least one side are compared with the last step:
//      trigger enter / leave when either collider is a trigger, contact begin / end between solid
//      colliders, delivered to TriggerListener / ContactListener components of both objects.
// Enabled bodies and colliders on active objects take part; deactivating an object or disabling a
// collider drops its pairs without leave or end, and enabling it again inside a volume reports a new
// enter. Disabling only a body leaves its colliders in place without it: pairs that needed the body
// end with leave or end at the next step.
class PhysicsWorld final : public WorldSystem {
public:
    static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;
    // Solid colliders closer than this still touch, so that a body resting against a wall keeps its
    // contact instead of ending and beginning it every step.
    static constexpr float CONTACT_OFFSET = 0.01f;
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    // A static collider that has not moved for this many steps is settled (see BroadPhase).
    static constexpr std::uint64_t SETTLE_STEPS = 50;

    explicit PhysicsWorld(World& world);

    WorldPhase Phase() const override { return WorldPhase::PhysicsStep; }
    void Run(float deltaTime) override;

    const Vec3& Gravity() const { return gravity_; }

    // Nearest collider entered by the ray from `origin` along `direction` within `maxDistance`, among
    // colliders whose object's layer is in `layerMask` (bit n for layer n). Colliders that contain the
    // origin are not hit; triggers only when asked.
    std::optional<RayHit> RayCast(const Vec3& origin, const Vec3& direction,
                                  float maxDistance = INFINITE_DISTANCE, std::uint32_t layerMask = ALL_LAYERS,
                                  bool hitTriggers = false) const;

private:
    friend class RigidBody;
    friend class Collider;

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);

    void MoveBodies(float deltaTime);
    void BuildProxies();
    void RebuildProxies();
    // Marks the proxies of the colliders whose nodes moved this step as no longer settled, so that a
    // rebuild reads their volumes again.
    void UnsettleMovedProxies();
    // Updates the proxies of the colliders whose nodes moved; false when one of them now belongs to
    // another body, which only a rebuild sorts out.
    bool UpdateMovedProxies();
    void SettleStillProxies();
    void Refresh(ColliderProxy& proxy);
    int BodyIndexOf(const Collider& collider) const;
    void PushOutOfWalls(const std::vector<BroadPhase::Pair>& pairs);
    void CollectOverlaps(const std::vector<BroadPhase::Pair>& pairs);

    Vec3 gravity_{0, -9.81f, 0};
    // In the order they were enabled; indices into the bodies stay valid for one step, since the
    // step runs no game code before its listeners.
    EnabledComponents<RigidBody> bodies_;
    EnabledComponents<Collider> colliders_;
    std::uint32_t nextColliderId_ = 1;

    // Objects carrying an enabled body with its index, sorted by address for the colliders' look-up.
    std::vector<std::pair<const SceneObject*, int>> bodyOwners_;
    bool bodyOwnersStale_ = true;

    World& world_;
    std::uint64_t step_ = 0;
    // Colliders or bodies came or went since the proxies were built.
    bool proxiesStale_ = true;
    std::vector<ColliderProxy> proxies_;
    // For a rebuild: the new index of each proxy before it, or BroadPhase::GONE.
    std::vector<int> renumbered_;
    // Proxies swept every step: those on bodies and the static ones not settled.
    std::vector<int> swept_;
    bool sweptChanged_ = true;
    // A rebuild ran since the broad phase last settled.
    bool settledChanged_ = true;
    // Since the broad phase last settled: proxies that left the settled ones (or were read again)
    // and those that joined them.
    std::vector<int> unsettled_;
    std::vector<int> newlySettled_;
    std::vector<SceneNode*> movedNodes_;
    std::vector<Collider*> movedColliders_;
    std::vector<Vec3> pushes_;
    std::vector<BroadPhase::Pair> wallPairs_;
    BroadPhase broadPhase_;
    OverlapTracker overlaps_;
    std::vector<OverlapEvent> events_;
    OverlapDispatcher dispatcher_;
};

}  // namespace engine
