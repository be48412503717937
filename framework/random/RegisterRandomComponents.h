#pragma once

namespace engine::types {
class TypeRegistry;
}

namespace framework {

// Registers the random value descriptors: nested records in their owners' fields.
void RegisterRandomComponents(engine::types::TypeRegistry& registry);

}  // namespace framework
