/*
 * Keeps each world's enabled mesh shapes in that world's own EnabledComponents list, which shapes
 * join and leave through their enable and disable hooks.
 */
#include "engine/render/MeshShape.h"

#include "engine/scene/World.h"

namespace engine {

const std::vector<MeshShape*>& MeshShape::Shown(engine::World& world) {
    return world.ClassState<EnabledComponents<MeshShape>>().All();
}

void MeshShape::OnEnabled() {
    World().ClassState<EnabledComponents<MeshShape>>().Add(*this, enabledSlot_);
}

void MeshShape::OnDisabled() {
    World().ClassState<EnabledComponents<MeshShape>>().Remove(enabledSlot_);
}

}  // namespace engine
