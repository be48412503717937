/*
 * Searches and lists scene nodes by plain recursion and copying, and scales random numbers to a
 * range.
 */
#include "framework/Utilities.h"

#include "engine/scene/SceneObject.h"

namespace framework {

engine::SceneNode* Utilities::RecursiveFindChild(const engine::SceneNode& parent,
                                                 const std::string& childName) {
    for (engine::SceneNode* child : parent.Children()) {
        // The child is tested before its own subtree, so a match higher on a branch wins over one
        // below it.
        if (child->Object().Name() == childName) {
            return child;
        }
        if (engine::SceneNode* found = RecursiveFindChild(*child, childName)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<engine::SceneNode*> Utilities::GetChildren(const engine::SceneNode& parent) {
    return parent.Children();
}

double Utilities::NextDouble(engine::Random& random, double minValue, double maxValue) {
    return minValue + (maxValue - minValue) * random.NextDouble();
}

}  // namespace framework
