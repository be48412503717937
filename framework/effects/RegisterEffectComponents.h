#pragma once

namespace engine::types {
class TypeRegistry;
}

namespace framework {

// Registers the effects: follow, rotator, camera shake, coin bursts, the UI progress bar, and the
// tween transition data they are tuned with.
void RegisterEffectComponents(engine::types::TypeRegistry& registry);

}  // namespace framework
