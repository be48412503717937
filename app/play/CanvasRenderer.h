#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/play/GlProgram.h"
#include "app/play/PictureStyles.h"
#include "app/play/TextCache.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/render/FlatShape.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class UiRect;
class World;
}  // namespace engine

namespace app {

// Draws the canvases over the scene in their draw order. An image whose picture the level's catalogue
// knows is drawn as that picture: its background shape, its glyph from the icon font and its badge,
// each in its own colour tinted by the image's; any other image is its own shape in its colour. Both
// are filled from the left up to their fill amount. Texts are centred in their rectangles, with their
// shadow and outline under them. Everything is faded by the groups above it. Positions come from the
// canvas layout, in screen pixels from the bottom-left corner.
class CanvasRenderer {
public:
    CanvasRenderer(TextCache& texts, TextCache& icons, PictureStyles& styles);

    void Draw(engine::World& world, int width, int height);
    // A plain rectangle in screen pixels, for the window's own markers.
    void DrawRect(const engine::Vec2& min, const engine::Vec2& max, const engine::Color& color);

private:
    using Corners = std::array<engine::Vec2, 4>;
    struct ShapeLook {
        engine::FlatShape shape = engine::FlatShape::Rectangle;
        float cornerPixels = 0;
        float ringPixels = 0;
        float fill = 1;
    };

    void DrawTree(engine::World& world, const engine::SceneObject& object, std::uint64_t frame);
    void DrawImage(engine::World& world, const engine::Image& image, const engine::UiRect& rect,
                   const Corners& corners, std::uint64_t frame);
    void DrawText(const engine::Text& text, const engine::UiRect& rect, const Corners& corners,
                  std::uint64_t frame);
    // A glyph of the icon font, `side` pixels high, centred on a point of the rectangle given as a
    // fraction of it.
    void DrawGlyph(const std::string& glyph, const Corners& corners, const engine::Vec2& at, float side,
                   const engine::Color& color, std::uint64_t frame);
    void DrawTexture(const TextCache::Texture& texture, const engine::Vec2& centre,
                     const engine::Color& color);
    void DrawShape(const Corners& corners, const ShapeLook& look, const engine::Color& color);
    void DrawQuad(const Corners& corners, const engine::Color& color, GLuint texture);

    TextCache& texts_;
    TextCache& icons_;
    PictureStyles& styles_;
    GlProgram program_;
    GlVertexArray quad_;
};

}  // namespace app
