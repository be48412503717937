#pragma once

#include <string>

namespace engine {
class World;
}

namespace game {

// One line on the state of a running game, for the headless runner: "gold G, stack capacity level A,
// helper speed level B, helper stack capacity level C, level L" with the stored (0-based) levels and
// the level counter. Reads the scene without creating anything; call it before the world shuts down.
std::string SimSummary(const engine::World& world);

}  // namespace game
