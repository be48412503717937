#pragma once

namespace engine {

namespace level {
class TypeRegistry;
}

// Registers the camera with the level data, with its editor fields.
void RegisterCameraComponents(level::TypeRegistry& registry);

}  // namespace engine
