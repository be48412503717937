#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/camera/DisplaySize.h"

namespace engine {
class World;
}

namespace app {

struct GameStart {
    // The embedded default station when none is given.
    std::optional<std::filesystem::path> level;
    std::filesystem::path savePath;
    std::uint64_t seed = 0;
    // The screen the game is shown on, as the canvases and the camera see it.
    engine::DisplaySize display;
    // A damaged save is moved aside and the game starts from what can be read of it, instead of refusing it.
    bool repair = false;
};

// A world playing the level with the save: the level is checked before the save is touched and the
// save is checked before anything runs (both throw their own errors); creation hooks read the save.
std::unique_ptr<engine::World> StartGame(const GameStart& start);

// The length of one frame at the world's target frame rate (60 frames a second while unset).
float FixedFrameTime(const engine::World& world);

}  // namespace app
