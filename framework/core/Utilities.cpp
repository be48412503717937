/*
 * Searches the scene tree by name, switches a body between physics and manual control, scales
 * random draws and casts pointer rays. The functions keep no state between calls. Only the ray
 * cast depends on the current world; the others work on their arguments.
 */
#include "framework/core/Utilities.h"

#include "engine/camera/Camera.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace framework {

engine::SceneNode* Utilities::RecursiveFindChild(const engine::SceneNode& parent,
                                                 const std::string& childName) {
    for (engine::SceneNode* child : parent.Children()) {
        if (child->Object().Name() == childName) {
            return child;
        }
        // A null here ends only this subtree, while a match passes straight up through each level
        // of the recursion.
        if (engine::SceneNode* found = RecursiveFindChild(*child, childName)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<engine::SceneNode*> Utilities::GetChildren(const engine::SceneNode& parent) {
    // Returned by value: changing the list leaves the tree alone, but its pointers are the live
    // nodes.
    return parent.Children();
}

void Utilities::EnableForces(engine::RigidBody& body) {
    body.isKinematic = false;
    body.useGravity = true;
}

void Utilities::DisableForces(engine::RigidBody& body) {
    body.isKinematic = true;
    body.useGravity = false;
}

double Utilities::NextDouble(engine::Random& random, double minValue, double maxValue) {
    // Bounds 2 and 6 with a draw of 0.25 give 3. Equal bounds give that bound but still use up a
    // draw.
    return minValue + (maxValue - minValue) * random.NextDouble();
}

void Utilities::CastRayAtMousePosition(const std::function<void(const engine::RayHit&)>& rayAction,
                                       std::uint32_t targetMask) {
    engine::World& world = engine::World::Current();
    const engine::Camera* camera = engine::Camera::Main(world);
    if (camera == nullptr) {
        return;
    }
    const engine::Ray ray = camera->ScreenPointToRay(world.System<engine::PointerInput>().LastPosition());
    constexpr bool HIT_TRIGGERS = true;
    const auto hit = world.System<engine::PhysicsWorld>().RayCast(
        ray.origin, ray.direction, engine::PhysicsWorld::INFINITE_DISTANCE, targetMask, HIT_TRIGGERS);
    if (hit) {
        // An empty std::function throws when called, so callers must pass a real callback even
        // though it runs only on a hit.
        rayAction(*hit);
    }
}

}  // namespace framework
