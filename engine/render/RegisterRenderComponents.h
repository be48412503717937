#pragma once

namespace engine {

namespace level {
class TypeRegistry;
}

// Registers the shapes the window draws with the level data.
void RegisterRenderComponents(level::TypeRegistry& registry);

}  // namespace engine
