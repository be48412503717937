/*
 * Reaches the node, world and routine scheduler through the owning object, which must be set for
 * everything here except SetEnabled.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

SceneNode& Component::Node() const {
    return object_->Node();
}

World& Component::World() const {
    return object_->World();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Before joining an object there is no world to tell, so just the flag changes.
    if (object_ != nullptr) {
        World().RefreshEnabled(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    World().Routines().Stop(handle);
}

}  // namespace engine
