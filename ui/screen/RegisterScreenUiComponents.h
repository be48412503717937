#pragma once

namespace engine::types {
class TypeRegistry;
}

namespace game {

// Registers the HUD, the upgrade panel and the on-screen joystick.
void RegisterScreenUiComponents(engine::types::TypeRegistry& registry);

}  // namespace game
