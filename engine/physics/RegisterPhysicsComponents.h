#pragma once

namespace engine {

namespace level {
class TypeRegistry;
}

// Registers the body and collider components with the level data, with their editor fields.
void RegisterPhysicsComponents(level::TypeRegistry& registry);

}  // namespace engine
