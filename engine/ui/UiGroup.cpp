/*
 * Works out how the groups on an object and its ancestors combine into one alpha and two yes-or-no
 * answers. The three static queries share one upward walk and fold what it visits into a neutral
 * start value, so an object under no group gets 1 or true. Nothing is cached, so a changed group
 * counts at the next call.
 */
#include "engine/ui/UiGroup.h"

#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Starts at the object itself and goes up to the root; a group that does not count is skipped
// without ending the walk.
template <class Visit>
void ForEachGroupAbove(const SceneObject& object, Visit visit) {
    std::vector<UiGroup*> groups;
    for (const SceneNode* node = &object.Node(); node != nullptr; node = node->Parent()) {
        groups.clear();
        node->Object().GetAll(groups);
        for (const UiGroup* group : groups) {
            if (group->IsActiveAndEnabled()) {
                visit(*group);
            }
        }
    }
}

}  // namespace

// Level data may hold any number, so reads clamp as well.
float UiGroup::Alpha() const {
    return std::clamp(alpha_, 0.0f, 1.0f);
}

void UiGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

float UiGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1;
    // Two nested groups at 0.5 give 0.25.
    ForEachGroupAbove(object, [&](const UiGroup& group) { alpha *= group.Alpha(); });
    return alpha;
}

bool UiGroup::InteractionAllowed(const SceneObject& object) {
    bool allowed = true;
    ForEachGroupAbove(object, [&](const UiGroup& group) { allowed = allowed && group.interactable_; });
    return allowed;
}

bool UiGroup::CatchesPointer(const SceneObject& object) {
    bool catches = true;
    ForEachGroupAbove(object, [&](const UiGroup& group) { catches = catches && group.blocksPointer_; });
    return catches;
}

}  // namespace engine
