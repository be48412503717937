#pragma once

namespace engine::types {
class TypeRegistry;
}

namespace game {

// Registers the interaction areas, the stands, the fuel tank and the hose.
void RegisterAreaComponents(engine::types::TypeRegistry& registry);

}  // namespace game
