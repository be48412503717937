#pragma once

#include <SDL.h>

#include <string>

#include "app/play/ScreenGeometry.h"

namespace app {

// A resizable desktop window with an OpenGL 3.3 core context and a depth buffer, made current on
// this thread. Throws std::runtime_error naming what could not be made.
class GameWindow {
public:
    GameWindow(const std::string& title, int width, int height);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    ScreenGeometry Geometry() const;

    // Fills the display, or gives the window back the size it had before. The drawable size to draw
    // at is what Geometry reports after it.
    void ToggleFullscreen();
    // Waits for the display's refresh when it runs at the game's rate, so that frames do not tear.
    void SyncToDisplayAt(int framesPerSecond);
    void Present();

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    int windowedWidth_ = 0;
    int windowedHeight_ = 0;
};

}  // namespace app
