#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/physics/RayHit.h"
#include "engine/scene/SceneNode.h"

namespace engine {
class RigidBody;
}

namespace framework {

// Small scene-tree, physics and functional helpers.
class Utilities {
public:
    // Calls `action(obj)`; `obj` is not tested for none.
    template <class T, class Action>
    static void With(T obj, Action&& action) {
        action(obj);
    }

    // Calls `action(obj)` and returns `obj`.
    template <class T, class Action>
    static T Apply(T obj, Action&& action) {
        action(obj);
        return obj;
    }

    // The first node named `childName` below `parent`, depth first: a child's whole subtree is
    // searched before its next sibling. `parent` itself never matches.
    static engine::SceneNode* RecursiveFindChild(const engine::SceneNode& parent,
                                                 const std::string& childName);
    static std::vector<engine::SceneNode*> GetChildren(const engine::SceneNode& parent);

    // Hands the body to physics: not kinematic, with gravity.
    static void EnableForces(engine::RigidBody& body);
    // Takes the body out of physics' hands: kinematic, without gravity.
    static void DisableForces(engine::RigidBody& body);

    // minValue + (maxValue - minValue) * r, with r drawn from `random` in [0, 1).
    static double NextDouble(engine::Random& random, double minValue, double maxValue);

    // Casts a ray of unlimited length from the main camera through the pointer's last position
    // against every collider (triggers included) on the layers of `targetMask` (bit n for layer n),
    // and hands the nearest hit to `rayAction`. Without a main camera or a hit nothing happens.
    static void CastRayAtMousePosition(const std::function<void(const engine::RayHit&)>& rayAction,
                                       std::uint32_t targetMask);
};

}  // namespace framework
