#pragma once

namespace engine::types {
class TypeRegistry;
}

namespace framework {

// Registers the object pool and its items.
void RegisterPoolingComponents(engine::types::TypeRegistry& registry);

}  // namespace framework
