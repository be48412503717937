#pragma once

namespace engine::level {

class TypeRegistry;

// Registers every component, record and enumeration that level data can name: the one call the
// app and the tests make before reading a level.
void RegisterAllComponents(TypeRegistry& registry);

}  // namespace engine::level
