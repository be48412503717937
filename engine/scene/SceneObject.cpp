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
    Component& attached = *component;
    attached.object_ = this;
    attached.typeId_ = TypeIds::Of(typeid(attached));
    components_.push_back(std::move(component));
    componentTypes_.push_back(attached.typeId_);
    world_.OnComponentAttached(attached);
}

}  // namespace engine
