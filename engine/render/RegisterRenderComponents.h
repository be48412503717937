#pragma once

namespace engine {

namespace types {
class TypeRegistry;
}

// Registers the shapes the window draws with the level data.
void RegisterRenderComponents(types::TypeRegistry& registry);

}  // namespace engine
