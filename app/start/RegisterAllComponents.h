#pragma once

namespace engine::types {
class TypeRegistry;
}

namespace app {

// Registers every component, record and enumeration that level data can name: the one call the
// app and the tests make before reading a level.
void RegisterAllComponents(engine::types::TypeRegistry& registry);

}  // namespace app
