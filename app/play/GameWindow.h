#pragma once

#include <SDL.h>

#include <string>

#include "engine/math/Vec.h"

namespace app {

// A resizable desktop window with an OpenGL 3.3 core context and a depth buffer, made current on
// this thread. Throws std::runtime_error naming what could not be made.
class GameWindow {
public:
    GameWindow(const std::string& title, int width, int height);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    // The size in pixels that GL draws (larger than the window's size on HiDPI screens).
    int DrawableWidth() const;
    int DrawableHeight() const;
    // A point in window coordinates (from the top left, in the window's units) as a pixel of the
    // drawable from the bottom left, as the engine counts screen points.
    engine::Vec2 ToScreenPixels(float windowX, float windowY) const;
    // A touch position (fractions of the window from the top left) as a pixel of the drawable.
    engine::Vec2 TouchToScreenPixels(float fractionX, float fractionY) const;

    void ToggleFullscreen();
    // Waits for the display's refresh when it runs at the game's rate, so that frames do not tear.
    void SyncToDisplayAt(int framesPerSecond);
    void Present();

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace app
