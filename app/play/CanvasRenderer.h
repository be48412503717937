#pragma once

#include <array>
#include <cstdint>

#include "app/play/GlProgram.h"
#include "app/play/TextCache.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace app {

// Draws the canvases over the scene in their draw order: images as rectangles of their picture's
// colour (PictureColour) tinted by their own, filled from the left up to their fill amount, texts centred in
// their rectangles, both faded by the groups above them. Positions come from the canvas layout, in screen
// pixels from the bottom-left corner.
class CanvasRenderer {
public:
    explicit CanvasRenderer(TextCache& texts);

    void Draw(engine::World& world, int width, int height);
    // A plain rectangle in screen pixels, for the window's own markers.
    void DrawRect(const engine::Vec2& min, const engine::Vec2& max, const engine::Color& color);

private:
    void DrawTree(const engine::SceneObject& object, std::uint64_t frame);
    void DrawQuad(const std::array<engine::Vec2, 4>& corners, const engine::Color& color, GLuint texture);

    TextCache& texts_;
    GlProgram program_;
    GlVertexArray quad_;
};

}  // namespace app
