#pragma once

namespace engine {

namespace types {
class TypeRegistry;
}

// Registers the body and collider components with the level data, with their editor fields.
void RegisterPhysicsComponents(types::TypeRegistry& registry);

}  // namespace engine
