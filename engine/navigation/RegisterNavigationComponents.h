#pragma once

namespace engine {

namespace types {
class TypeRegistry;
}

// Registers the navigation agent with the level data, with its editor fields.
void RegisterNavigationComponents(types::TypeRegistry& registry);

}  // namespace engine
