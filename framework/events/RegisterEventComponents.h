#pragma once

namespace engine::types {
class TypeRegistry;
}

namespace framework {

// Registers the bus, which needs no editor values (a scene may hold it or leave it to its first
// use), the event kinds and the reactions a level wires to them.
void RegisterEventComponents(engine::types::TypeRegistry& registry);

}  // namespace framework
