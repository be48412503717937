/*
 * Runs a physics step as one chain: bodies move, collider proxies are brought up to date, the
 * broad phase names candidate pairs, movable bodies are pushed out of static volumes, and what
 * still overlaps or touches becomes events for listeners. Adding or removing a collider or body
 * marks state as stale, and the next step rebuilds it; otherwise only the proxies of moved nodes
 * are read again. proxies_ is the shared table: swept_, unsettled_, newlySettled_ and the broad
 * phase hold indices into it, so they have to follow when it is renumbered. Ray casts bypass it
 * and test the colliders directly.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/ShapeSeparation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Passes over the wall pairs, so that a body pushed out of one wall into another in a corner is
// pushed out of that one as well.
constexpr int PUSH_PASSES = 2;

// The range test comes first because shifting a 32-bit value by 32 or more is undefined. Layer 3
// passes a mask of 8, layer 2 does not.
bool InLayerMask(int layer, std::uint32_t mask) {
    return layer >= 0 && layer < 32 && ((mask >> static_cast<std::uint32_t>(layer)) & 1u) != 0;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {}

void PhysicsWorld::Add(RigidBody& body) {
    bodies_.Add(body, body.enabledSlot_);
    bodyOwnersStale_ = true;
}

void PhysicsWorld::Remove(RigidBody& body) {
    bodies_.Remove(body.enabledSlot_);
    bodyOwnersStale_ = true;
}

void PhysicsWorld::Add(Collider& collider) {
    collider.physicsId_ = nextColliderId_++;
    colliders_.Add(collider, collider.enabledSlot_);
    proxiesStale_ = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    // The remembered pairs are found by id, so this has to precede the reset to 0.
    overlaps_.Forget(collider.physicsId_);
    collider.physicsId_ = 0;
    colliders_.Remove(collider.enabledSlot_);
    proxiesStale_ = true;
}

void PhysicsWorld::Run(float deltaTime) {
    ++step_;
    MoveBodies(deltaTime);
    BuildProxies();
    const std::vector<BroadPhase::Pair>& pairs = broadPhase_.FindPairs(proxies_, swept_, sweptChanged_);
    sweptChanged_ = false;
    PushOutOfWalls(pairs);
    CollectOverlaps(pairs);
    // Listeners may change anything; the step's own state is complete before the first one runs.
    dispatcher_.Deliver(events_);
    events_.clear();
}

// A pending position is applied to every body, and for a kinematic one it is the only movement
// here. Velocity is updated before position: from rest, with a gravity of -10 and a step of 0.1,
// velocity becomes -1 and the body already falls 0.1 in this step.
void PhysicsWorld::MoveBodies(float deltaTime) {
    const std::vector<RigidBody*>& bodies = bodies_.All();
    for (RigidBody* body : bodies) {
        SceneNode& node = body->Node();
        if (body->pendingPosition_.value) {
            node.SetPosition(*body->pendingPosition_.value);
            body->pendingPosition_.value.reset();
        }
        if (body->isKinematic) {
            continue;
        }
        if (body->useGravity) {
            body->velocity += gravity_ * deltaTime;
        }
        if (body->velocity != Vec3(0)) {
            node.SetPosition(node.Position() + body->velocity * deltaTime);
        }
    }
}

// Climbs from the collider's node towards the root and looks each object up by address in the
// sorted bodyOwners_, so the nearest body wins. lower_bound lands on the first of equal entries,
// which is what lets the stable sort in RebuildProxies decide between two bodies on one object.
int PhysicsWorld::BodyIndexOf(const Collider& collider) const {
    for (const SceneNode* node = &collider.Node(); node != nullptr; node = node->Parent()) {
        const SceneObject* object = &node->Object();
        const auto it =
            std::lower_bound(bodyOwners_.begin(), bodyOwners_.end(), object,
                             [](const auto& owner, const SceneObject* key) { return owner.first < key; });
        if (it != bodyOwners_.end() && it->first == object) {
            return it->second;
        }
    }
    return ColliderProxy::NO_BODY;
}

void PhysicsWorld::Refresh(ColliderProxy& proxy) {
    const Collider& collider = *proxy.collider;
    proxy.shape = collider.WorldShape();
    // Only the bounds grow, so that solids with a small gap still reach CollectOverlaps; the shape
    // keeps its true size for the exact distance.
    proxy.bounds = proxy.shape.Bounds().Expanded(CONTACT_OFFSET);
    proxy.movedInStep = step_;
}

void PhysicsWorld::BuildProxies() {
    // Drained every step, rebuild or not, so that the list only ever holds this step's moves.
    world_.TakeMovedNodes(movedNodes_);
    // UpdateMovedProxies trusts stored indices, so it runs only when nothing is stale. If it gives
    // up halfway, what it put in unsettled_ stays there by old index, and the rebuild translates
    // it.
    if (proxiesStale_ || bodyOwnersStale_ || !UpdateMovedProxies()) {
        RebuildProxies();
    }
    const std::vector<RigidBody*>& bodies = bodies_.All();
    for (const int index : swept_) {
        ColliderProxy& proxy = proxies_[static_cast<std::size_t>(index)];
        proxy.movable = proxy.body != ColliderProxy::NO_BODY &&
                        !bodies[static_cast<std::size_t>(proxy.body)]->isKinematic;
    }
    SettleStillProxies();
}

// Runs while colliders and proxies may disagree, so a stored index counts only if it is in range
// and the proxy there carries the collider's id. Losing the settled flag makes the rebuild read
// the volume again.
void PhysicsWorld::UnsettleMovedProxies() {
    for (SceneNode* node : movedNodes_) {
        movedColliders_.clear();
        node->Object().GetAll(movedColliders_);
        for (Collider* collider : movedColliders_) {
            const std::size_t index = collider->proxyIndex_;
            if (collider->PhysicsId() != 0 && index < proxies_.size() &&
                proxies_[index].id == collider->PhysicsId() && proxies_[index].settled) {
                proxies_[index].settled = false;
                unsettled_.push_back(static_cast<int>(index));
            }
        }
    }
}

void PhysicsWorld::RebuildProxies() {
    const std::vector<RigidBody*>& bodies = bodies_.All();
    const std::vector<Collider*>& colliders = colliders_.All();
    // Without bodies coming or going, a static volume that has not moved has no body still.
    const bool bodiesChanged = bodyOwnersStale_;
    if (bodyOwnersStale_) {
        bodyOwners_.clear();
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            bodyOwners_.emplace_back(&bodies[i]->Object(), static_cast<int>(i));
        }
        // Of two bodies on one object, the one listed first wins.
        std::stable_sort(bodyOwners_.begin(), bodyOwners_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        bodyOwnersStale_ = false;
    }
    UnsettleMovedProxies();
    // The list keeps its order when colliders leave and takes new ones at its end, so a proxy kept
    // moves only towards the front and is read before its old place is written over.
    const std::size_t previousCount = proxies_.size();
    // If the second of three colliders leaves and another joins, the third is copied from 2 to 1,
    // the newcomer then takes slot 2, and renumbered_ ends as {0, GONE, 1}. The table needs room
    // for the larger of both counts until the loop is done.
    renumbered_.assign(previousCount, BroadPhase::GONE);
    proxies_.resize(std::max(previousCount, colliders.size()));
    swept_.clear();
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        Collider& collider = *colliders[i];
        const std::size_t previous = collider.proxyIndex_;
        const bool known = previous < previousCount && proxies_[previous].id == collider.physicsId_;
        // A settled volume has not moved since it was read: it is kept rather than read again.
        const bool wasSettled = known && proxies_[previous].settled;
        ColliderProxy& proxy = proxies_[i];
        if (known) {
            renumbered_[previous] = static_cast<int>(i);
            if (previous != i) {
                proxy = proxies_[previous];
            }
        }
        collider.proxyIndex_ = i;
        proxy.collider = &collider;
        proxy.id = collider.physicsId_;
        proxy.body = wasSettled && !bodiesChanged ? ColliderProxy::NO_BODY : BodyIndexOf(collider);
        // A static collider starts settled: most never move, and one that does is swept from then.
        proxy.settled = proxy.body == ColliderProxy::NO_BODY;
        proxy.movable = false;
        if (wasSettled && proxy.settled) {
            proxy.movedInStep = step_;
        } else {
            Refresh(proxy);
            // It was settled but now moves with a body, so the broad phase has to drop it. The old
            // index is noted because the whole list is translated below.
            if (wasSettled) {
                unsettled_.push_back(static_cast<int>(previous));
            }
            (proxy.settled ? newlySettled_ : swept_).push_back(static_cast<int>(i));
        }
    }
    proxies_.resize(colliders.size());
    // The broad phase still lists the proxies in unsettled_, so both are translated by the same
    // table and lose those that are gone. SettleChanges can then find the rest under their new
    // indices.
    broadPhase_.Renumber(renumbered_);
    std::size_t still = 0;
    for (const int index : unsettled_) {
        const int renumbered = renumbered_[static_cast<std::size_t>(index)];
        if (renumbered != BroadPhase::GONE) {
            unsettled_[still++] = renumbered;
        }
    }
    unsettled_.resize(still);
    proxiesStale_ = false;
    // Even with an equal count the indices may now mean other proxies, so the sweep has to sort
    // afresh.
    sweptChanged_ = true;
    settledChanged_ = true;
}

bool PhysicsWorld::UpdateMovedProxies() {
    for (SceneNode* node : movedNodes_) {
        movedColliders_.clear();
        node->Object().GetAll(movedColliders_);
        for (Collider* collider : movedColliders_) {
            if (collider->PhysicsId() == 0) {
                continue;
            }
            ColliderProxy& proxy = proxies_[collider->proxyIndex_];
            // A different body, as when the node was moved under another parent, can turn a static
            // proxy into a swept one or back, so the work is left to a full rebuild.
            if (BodyIndexOf(*collider) != proxy.body) {
                return false;
            }
            Refresh(proxy);
            if (proxy.settled) {
                proxy.settled = false;
                swept_.push_back(static_cast<int>(collider->proxyIndex_));
                unsettled_.push_back(static_cast<int>(collider->proxyIndex_));
                sweptChanged_ = true;
            }
        }
    }
    return true;
}

// A static proxy that last moved in step 100 leaves the sweep in step 100 + SETTLE_STEPS; each
// further move restarts the wait through Refresh. Proxies on bodies never settle.
void PhysicsWorld::SettleStillProxies() {
    const std::size_t before = swept_.size();
    std::erase_if(swept_, [this](int index) {
        ColliderProxy& proxy = proxies_[static_cast<std::size_t>(index)];
        if (proxy.body != ColliderProxy::NO_BODY || step_ - proxy.movedInStep < SETTLE_STEPS) {
            return false;
        }
        proxy.settled = true;
        newlySettled_.push_back(index);
        return true;
    });
    if (swept_.size() != before) {
        sweptChanged_ = true;
    }
    if (settledChanged_ || !newlySettled_.empty()) {
        // A proxy that left the settled ones is passed over by its flag until then.
        broadPhase_.SettleChanges(proxies_, unsettled_, newlySettled_);
        if (settledChanged_) {
            broadPhase_.OrderWideByIndex();
        }
        settledChanged_ = false;
        unsettled_.clear();
        newlySettled_.clear();
    }
}

void PhysicsWorld::PushOutOfWalls(const std::vector<BroadPhase::Pair>& pairs) {
    const std::vector<RigidBody*>& bodies = bodies_.All();
    wallPairs_.clear();
    for (auto [a, b] : pairs) {
        const ColliderProxy* first = &proxies_[static_cast<std::size_t>(a)];
        const ColliderProxy* second = &proxies_[static_cast<std::size_t>(b)];
        if (first->collider->isTrigger || second->collider->isTrigger) {
            continue;
        }
        // Puts the movable side first, whichever way the pair came. A pair of two bodies, even
        // with a kinematic one, passes neither test, so only static volumes push.
        if (second->movable && first->body == ColliderProxy::NO_BODY) {
            std::swap(a, b);
            std::swap(first, second);
        }
        if (first->movable && second->body == ColliderProxy::NO_BODY) {
            wallPairs_.emplace_back(a, b);
        }
    }
    if (wallPairs_.empty()) {
        return;
    }
    pushes_.assign(bodies.size(), Vec3(0));
    for (int pass = 0; pass < PUSH_PASSES; ++pass) {
        for (const auto& [mover, wall] : wallPairs_) {
            const ColliderProxy& moving = proxies_[static_cast<std::size_t>(mover)];
            const auto bodyIndex = static_cast<std::size_t>(moving.body);
            // The push is summed per body, not per collider, so a body with several colliders
            // moves as one, and each wall is tested against the place already corrected.
            CollisionShape shape = moving.shape;
            shape.Translate(pushes_[bodyIndex]);
            const ShapeSeparation separation =
                ShapeSeparation::Between(shape, proxies_[static_cast<std::size_t>(wall)].shape);
            if (!separation.Overlapping()) {
                continue;
            }
            // A distance of -0.2 with normal (0, 1, 0) adds 0.2 upwards. A velocity of (3, -5, 0)
            // has -5 along the normal and becomes (3, 0, 0); one already leaving the wall has a
            // positive share, which min turns into 0, and is left unchanged.
            pushes_[bodyIndex] += separation.normal * -separation.distance;
            Vec3& velocity = bodies[bodyIndex]->velocity;
            velocity -= separation.normal * std::min(0.0f, glm::dot(velocity, separation.normal));
        }
    }
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (pushes_[i] != Vec3(0)) {
            bodies[i]->Node().SetPosition(bodies[i]->Node().Position() + pushes_[i]);
        }
    }
    // CollectOverlaps measures the proxies' shapes, so they have to follow the push. Every proxy
    // on a body is in swept_, and the others have not been pushed.
    for (const int index : swept_) {
        ColliderProxy& proxy = proxies_[static_cast<std::size_t>(index)];
        if (proxy.body != ColliderProxy::NO_BODY) {
            proxy.shape.Translate(pushes_[static_cast<std::size_t>(proxy.body)]);
        }
    }
}

void PhysicsWorld::CollectOverlaps(const std::vector<BroadPhase::Pair>& pairs) {
    overlaps_.Begin();
    for (const auto& [a, b] : pairs) {
        const ColliderProxy& first = proxies_[static_cast<std::size_t>(a)];
        const ColliderProxy& second = proxies_[static_cast<std::size_t>(b)];
        // Read here rather than kept: a volume that stands still is never refreshed.
        const bool trigger = first.collider->isTrigger || second.collider->isTrigger;
        const float distance = ShapeSeparation::Between(first.shape, second.shape).distance;
        // A solid pushed just clear of a wall ends at about distance 0, which the contact offset
        // still counts as touching; a trigger needs real penetration.
        if (trigger ? distance < 0 : distance < CONTACT_OFFSET) {
            overlaps_.Add(*first.collider, *second.collider, trigger);
        }
    }
    overlaps_.Finish(events_);
}

std::optional<RayHit> PhysicsWorld::RayCast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            std::uint32_t layerMask, bool hitTriggers) const {
    const std::vector<Collider*>& colliders = colliders_.All();
    const float length = glm::length(direction);
    // Written as negations so that NaN is refused along with a zero direction and a negative
    // range; a range of 0 is allowed.
    if (!(length > 0) || !(maxDistance >= 0)) {
        return std::nullopt;
    }
    const Vec3 unit = direction / length;
    std::optional<RayHit> nearest;
    for (Collider* collider : colliders) {
        if ((collider->isTrigger && !hitTriggers) || !InLayerMask(collider->Object().Layer(), layerMask)) {
            continue;
        }
        // Each hit shortens the reach for the rest: after one at 12 out of 50, later colliders are
        // tested only up to 12, so a further hit can replace it without comparing distances.
        const float reach = nearest ? nearest->distance : maxDistance;
        if (const auto hit = collider->WorldShape().IntersectRay(origin, unit, reach)) {
            nearest = RayHit{origin + unit * hit->distance, hit->normal, hit->distance, collider};
        }
    }
    return nearest;
}

}  // namespace engine
