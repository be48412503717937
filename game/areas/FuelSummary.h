#pragma once

#include <string>

namespace engine {
class World;
}

namespace game {

// The fuel moved by the run so far, for the headless runner: "canisters poured N, fuel units
// refuelled U" summed over the scene's fuel tanks (U is what the tanks gave out). Reads the scene
// without creating anything; call it before the world shuts down.
std::string FuelSummary(const engine::World& world);

}  // namespace game
