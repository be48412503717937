#pragma once

#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/scene/SceneNode.h"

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

    // minValue + (maxValue - minValue) * r, with r drawn from `random` in [0, 1).
    static double NextDouble(engine::Random& random, double minValue, double maxValue);
};

}  // namespace framework
