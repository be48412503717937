#pragma once

namespace engine::types {
class TypeRegistry;
}

namespace game {

// Registers the game's components, records and enumerations with the level data.
void RegisterGameComponents(engine::types::TypeRegistry& registry);

}  // namespace game
