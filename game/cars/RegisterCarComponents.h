#pragma once

namespace engine::types {
class TypeRegistry;
}

namespace game {

// Registers the customer cars, their jobs and drivers, and the background traffic.
void RegisterCarComponents(engine::types::TypeRegistry& registry);

}  // namespace game
