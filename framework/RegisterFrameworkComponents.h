#pragma once

namespace engine::level {
class TypeRegistry;
}

namespace framework {

// Registers the framework's components and records with the level data, with their editor fields.
void RegisterFrameworkComponents(engine::level::TypeRegistry& registry);

}  // namespace framework
