#pragma once

namespace engine {

namespace level {
class TypeRegistry;
}

// Registers the canvas UI components with the level data, with their editor fields. The camera
// (which canvases name) must be registered first.
void RegisterUiComponents(level::TypeRegistry& registry);

}  // namespace engine
