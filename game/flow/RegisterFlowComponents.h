#pragma once

namespace engine::types {
class TypeRegistry;
}

namespace game {

// Registers the game start, the levels, the level progress, the progression script and the tutorial.
void RegisterFlowComponents(engine::types::TypeRegistry& registry);

}  // namespace game
