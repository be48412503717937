#pragma once

namespace engine::level {
class TypeRegistry;
}

namespace game {

// Registers the screen and world UI components of the game with the level data.
void RegisterUiComponents(engine::level::TypeRegistry& registry);

}  // namespace game
