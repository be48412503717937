/*
 * Passes activation changes and new components on to the world, after the object's own state has
 * been updated. Keep sets a component's owner and type number and extends lineup_ in step with
 * components_, which the look-ups by line-up rely on.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/TypeIds.h"
#include "engine/scene/World.h"

namespace engine {

SceneObject::SceneObject(engine::World& world, std::string name, bool inScene)
    : world_(world), name_(std::move(name)), inScene_(inScene), node_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    world_.UpdateActivation(*this);
}

bool SceneObject::IsDestructionDue() const {
    for (const SceneNode* node = &node_; node != nullptr; node = node->Parent()) {
        if (node->Object().destructionDue_) {
            return true;
        }
    }
    return false;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // Taken before the move empties the pointer; typeid on it gives the component's actual class.
    Component& attached = *component;
    Keep(std::move(component), TypeIds::Of(typeid(attached)));
    world_.OnComponentAttached(attached);
}

void SceneObject::Keep(std::unique_ptr<Component> component, std::uint32_t typeId) {
    component->object_ = this;
    component->typeId_ = typeId;
    lineup_ = ComponentLineups::With(lineup_, typeId);
    components_.push_back(std::move(component));
}

}  // namespace engine
