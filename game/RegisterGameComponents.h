#pragma once

namespace engine::level {
class TypeRegistry;
}

namespace game {

// Registers the game's components, records and enumerations with the level data.
void RegisterGameComponents(engine::level::TypeRegistry& registry);

}  // namespace game
