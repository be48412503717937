#pragma once

namespace engine::types {
class TypeRegistry;
}

namespace framework {

// Registers the routine host, which needs no editor values: a scene may hold it or leave it to its
// first use.
void RegisterCoreComponents(engine::types::TypeRegistry& registry);

}  // namespace framework
