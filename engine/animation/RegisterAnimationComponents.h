#pragma once

namespace engine {

namespace types {
class TypeRegistry;
}

// Registers the animator with the level data, and its description as a record that level files
// give as a named asset ("AnimatorController").
void RegisterAnimationComponents(types::TypeRegistry& registry);

}  // namespace engine
