#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

SceneNode& Component::Node() const {
    return object_->Node();
}

World& Component::GetWorld() const {
    return object_->GetWorld();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (object_ != nullptr) {
        GetWorld().RefreshEnabled(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    GetWorld().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    GetWorld().Routines().StopAllOf(*this);
}

}  // namespace engine
