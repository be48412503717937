#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "app/play/GlProgram.h"
#include "app/play/PictureStyles.h"
#include "app/play/TextCache.h"
#include "app/play/TextureSlots.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/render/FlatShape.h"

namespace engine {
class Canvas;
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
    // A plain rectangle in screen pixels over what is drawn, for the window's own markers.
    void DrawRect(const engine::Vec2& min, const engine::Vec2& max, const engine::Color& color, int width,
                  int height);

private:
    using Corners = std::array<engine::Vec2, 4>;
    struct ShapeLook {
        engine::FlatShape shape = engine::FlatShape::Rectangle;
        float cornerPixels = 0;
        float ringPixels = 0;
        float fill = 1;
    };

    // One vertex of a quad (see the shaders).
    struct Vertex {
        engine::Vec2 position;
        engine::Vec2 uv;
        engine::Color color;
        glm::vec4 shape;
        glm::vec3 round;
    };
    // A run of vertices drawn with one set of textures.
    struct Batch {
        int first;
        int count;
        TextureSlots textures;
    };
    static constexpr std::initializer_list<int> VERTEX_LAYOUT{2, 2, 4, 4, 3};
    static constexpr std::size_t FLOATS_PER_VERTEX = sizeof(Vertex) / sizeof(float);

    void Begin(int width, int height);
    // Draws the quads added since Begin: one buffer, a draw call per set of textures.
    void Submit();
    // The Draw… helpers below add quads to the frame's buffer.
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
    void DrawQuad(const Corners& corners, const engine::Color& color, const TextCache::Texture& texture);
    // A quad of a shape, or of a picture (none: untextured).
    void DrawQuad(const Corners& corners, const engine::Color& color, const ShapeLook& look,
                  const TextCache::Texture* picture);

    TextCache& texts_;
    TextCache& icons_;
    PictureStyles& styles_;
    GlProgram program_;
    GLint screenSize_;
    GlVertexArray quads_;
    BlankTexture blank_;
    // Kept from frame to frame so that a steady canvas allocates nothing.
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<engine::Canvas*> roots_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace app
