#pragma once

#include <string>

namespace engine {
class World;
}

namespace game {

// The progression of a running game, for the headless runner: "areas bought B of N, cars generated
// per slot X/Y/Z", counting the level's purchase areas and the cars each slot has received (the
// tutorial car included). Reads the scene without creating anything.
std::string ProgressionSummary(const engine::World& world);

}  // namespace game
