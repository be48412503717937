#pragma once

namespace engine {

namespace types {
class TypeRegistry;
}

// Registers the canvas UI components with the level data, with their editor fields. The camera
// (which canvases name) must be registered first.
void RegisterUiComponents(types::TypeRegistry& registry);

}  // namespace engine
