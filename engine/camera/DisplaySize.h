#pragma once

namespace engine {

class World;

// Pixel size of the screen the world is shown on. The window sets it; headless runs keep the
// portrait phone default.
struct DisplaySize {
    static constexpr int DEFAULT_WIDTH = 1080;
    static constexpr int DEFAULT_HEIGHT = 1920;

    int width = DEFAULT_WIDTH;
    int height = DEFAULT_HEIGHT;

    static DisplaySize& Of(World& world);
};

}  // namespace engine
