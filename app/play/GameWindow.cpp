/*
 * Opens an SDL window with an OpenGL context and holds both for the object's lifetime.
 * Construction goes in a fixed order: SDL, the driver check, the GL attributes, the window, the
 * context. A failure after SDL has started undoes the earlier steps before it throws, because the
 * destructor does not run for an object whose constructor threw. The other methods act on that one
 * window and rely on the constructor having finished.
 */
#include "app/play/GameWindow.h"

#include <cstdlib>
#include <stdexcept>

namespace app {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// The display the window was asked for, as the environment names it, for the messages.
std::string AskedDisplay() {
    std::string names;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        // An empty variable is skipped like an unset one. With both set to ":0" and "wayland-0"
        // the result reads: display ':0' (DISPLAY) or 'wayland-0' (WAYLAND_DISPLAY).
        if (value != nullptr && *value != '\0') {
            names += (names.empty() ? "" : " or ") + std::string("'") + value + "' (" + variable + ")";
        }
    }
    return names.empty() ? "no display (DISPLAY and WAYLAND_DISPLAY are unset)" : "display " + names;
}

}  // namespace

GameWindow::GameWindow(const std::string& title, int width, int height) {
    // Ctrl+C and SIGTERM are the game's own to handle (they save first).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        Fail("cannot open a window on " + AskedDisplay());
    }
    // Without a desktop SDL falls back to drivers that show nothing (offscreen); only a driver asked
    // for by name may be one of those.
    const std::string driver = SDL_GetCurrentVideoDriver();
    // The driver's name was copied into a std::string above, so the message can still use it after
    // SDL_Quit.
    if (std::getenv("SDL_VIDEODRIVER") == nullptr && driver != "x11" && driver != "wayland") {
        SDL_Quit();
        throw std::runtime_error("cannot open a window on " + AskedDisplay() +
                                 ": no desktop answers there (only SDL's '" + driver +
                                 "' video driver starts)");
    }
    // SDL applies these attributes to windows and contexts created afterwards, so they must come
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        SDL_Quit();
        Fail("cannot open a window on " + AskedDisplay());
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        SDL_DestroyWindow(window_);
        SDL_Quit();
        Fail("cannot make an OpenGL 3.3 core context for the window");
    }
}

GameWindow::~GameWindow() {
    // The context goes before its window, and SDL_Quit comes last because both calls need SDL
    // running.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

ScreenGeometry GameWindow::Geometry() const {
    ScreenGeometry geometry;
    // On a high-DPI display the two sizes can differ: the first is in window coordinates, the
    // second in pixels.
    SDL_GetWindowSize(window_, &geometry.windowWidth, &geometry.windowHeight);
    SDL_GL_GetDrawableSize(window_, &geometry.drawableWidth, &geometry.drawableHeight);
    return geometry;
}

void GameWindow::ToggleFullscreen() {
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!fullscreen) {
        // Saved before the switch, since afterwards the query would give the fullscreen size.
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    // Without a window manager nobody gives the window its old size back.
    SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
}

void GameWindow::SyncToDisplayAt(int framesPerSecond) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    // A difference of 1 still counts as the same rate, so a display reporting 59 matches a game at
    // 60. At 144 against 60, or when the mode cannot be read, the interval is 0 and swapping does
    // not wait for the refresh.
    const bool sameRate = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 &&
                          std::abs(mode.refresh_rate - framesPerSecond) <= 1;
    SDL_GL_SetSwapInterval(sameRate ? 1 : 0);
}

void GameWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace app
