#pragma once

namespace engine::types {
class TypeRegistry;
}

namespace framework {

// Registers the element storages, named assets of the level.
void RegisterStorageComponents(engine::types::TypeRegistry& registry);

}  // namespace framework
