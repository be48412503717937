#pragma once

namespace engine::types {
class TypeRegistry;
}

namespace game {

// Registers the world-anchored popups, the arrows, the camera preview and the billboards.
void RegisterWorldUiComponents(engine::types::TypeRegistry& registry);

}  // namespace game
