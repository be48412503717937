#pragma once

namespace engine {

namespace level {
class TypeRegistry;
}

// Registers the navigation agent with the level data, with its editor fields.
void RegisterNavigationComponents(level::TypeRegistry& registry);

}  // namespace engine
