#pragma once

namespace engine::types {
class TypeRegistry;
}

namespace game {

// Registers the services the rest of the game reaches: gold and upgrades, vibration, the level root
// and the interface helpers plan by.
void RegisterServiceComponents(engine::types::TypeRegistry& registry);

}  // namespace game
