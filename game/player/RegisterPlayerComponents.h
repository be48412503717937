#pragma once

namespace engine::types {
class TypeRegistry;
}

namespace game {

// Registers the stacks, the player's components and the helper workers.
void RegisterPlayerComponents(engine::types::TypeRegistry& registry);

}  // namespace game
