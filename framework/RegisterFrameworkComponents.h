#pragma once

namespace engine::types {
class TypeRegistry;
}

namespace framework {

// Registers the framework's components and records with the level data, with their editor fields.
void RegisterFrameworkComponents(engine::types::TypeRegistry& registry);

}  // namespace framework
