#pragma once

namespace engine {

namespace types {
class TypeRegistry;
}

// Registers the camera with the level data, with its editor fields.
void RegisterCameraComponents(types::TypeRegistry& registry);

}  // namespace engine
