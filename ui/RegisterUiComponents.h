#pragma once

namespace engine::types {
class TypeRegistry;
}

namespace game {

// Registers the screen and world UI components of the game with the level data.
void RegisterUiComponents(engine::types::TypeRegistry& registry);

}  // namespace game
