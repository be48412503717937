#pragma once

namespace engine {

class Canvas;
class UiGraphic;

// The graphic a screen point falls on and the root canvas that draws it.
struct UiHit {
    UiGraphic* graphic = nullptr;
    Canvas* canvas = nullptr;

    explicit operator bool() const { return graphic != nullptr; }
};

}  // namespace engine
