#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>

#include "app/play/KeyboardControls.h"
#include "app/play/ScreenGeometry.h"

namespace engine {
class World;
}

namespace app {

// Turns the window's events into the engine's input: the left mouse button and touches become
// pointers (mouse events that SDL makes from touches are left out, so a touch counts once), the
// keyboard drives KeyboardControls. Losing the focus or the pointer leaving the window lets go of
// every pointer and key, so that nothing stays held.
class WindowInput {
public:
    static constexpr int MOUSE_POINTER_ID = -1;

    enum class Request { None, Quit, ToggleFullscreen, ToggleMute };

    explicit WindowInput(engine::World& world) : world_(world), keyboard_(world) {}

    // `screen` is the window's geometry when the event came.
    Request Handle(const SDL_Event& event, const ScreenGeometry& screen);
    // Call once before each tick.
    void Update() { keyboard_.Update(); }

private:
    void Pointer(int pointerId, Uint32 type, const engine::Vec2& position);
    void ReleaseAll();
    int TouchPointer(SDL_FingerID finger);

    engine::World& world_;
    KeyboardControls keyboard_;
    bool mouseDown_ = false;
    engine::Vec2 mousePosition_{0, 0};
    // Pointer ids of the fingers down now, from 0 up, and where each one last was.
    std::map<SDL_FingerID, int> fingers_;
    std::map<int, engine::Vec2> fingerPositions_;
};

}  // namespace app
