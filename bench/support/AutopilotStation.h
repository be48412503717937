#pragma once

#include <cstddef>
#include <memory>

#include "engine/level/LevelText.h"
#include "engine/scene/World.h"

namespace bench_support {

// A world whose save has the first `bought` purchase areas of the default station bought, running at
// 60 frames a second; the level is not loaded yet, so that a benchmark can set up its screen first.
std::unique_ptr<engine::World> StationSave(std::size_t bought);

// Loads the default station, or `level`, into `world` and lets the autopilot play it.
void LoadWithAutopilot(engine::World& world);
void LoadWithAutopilot(engine::World& world, const engine::level::LevelText& level);

}  // namespace bench_support
