/*
 * Turns the canvas trees into one list of coloured, shaped or textured quads and draws it in as
 * few calls as the texture slots allow. Draw empties the list with Begin, walks the active root
 * canvases through DrawTree, and lets Submit upload and draw what was gathered. Images and texts
 * end up in DrawQuad, which appends six vertices and opens a new batch when a texture finds no
 * slot. Quads are blended in the order they were added, so the order of calls decides what covers
 * what.
 */
#include "app/play/CanvasRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/play/TextPlacement.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace app {

namespace {

using engine::FlatShape;
using engine::Vec2;

// Every quad of a frame is one run of vertices in one buffer: what a quad looks like comes with its
// vertices, and its texture is one of the draw call's texture slots.
const char* const CANVAS_VERTEX = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 shape;
layout(location = 4) in vec3 round;
uniform vec2 screenSize;
out vec2 textureUv;
flat out vec4 quadColor;
flat out vec4 quadShape;
flat out vec3 quadRound;
void main() {
    textureUv = uv;
    quadColor = color;
    quadShape = shape;
    quadRound = round;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shapes are cut from their quad by a signed distance in pixels, which also smooths their edges;
// the fill cuts off everything right of its share of the width. A quad's shape holds its kind, its
// size in pixels and its fill; its roundness its corner radius, its ring's width and its texture slot
// (negative: none).
const char* const CANVAS_FRAGMENT = R"(
in vec2 textureUv;
flat in vec4 quadColor;
flat in vec4 quadShape;
flat in vec3 quadRound;
out vec4 fragColor;
void main() {
    if (textureUv.x > quadShape.w) {
        discard;
    }
    int shape = int(quadShape.x);
    vec2 sizePixels = quadShape.yz;
    float cornerPixels = quadRound.x;
    float ringPixels = quadRound.y;
    float coverage = 1.0;
    if (quadRound.z >= 0.0) {
        coverage = texturesAlpha(int(quadRound.z), textureUv);
    } else if (shape != 0) {
        vec2 p = (textureUv - 0.5) * sizePixels;
        float d;
        if (shape == 1) {
            float r = min(cornerPixels, min(sizePixels.x, sizePixels.y) * 0.5);
            vec2 q = abs(p) - (sizePixels * 0.5 - r);
            d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        } else {
            float r = min(sizePixels.x, sizePixels.y) * 0.5;
            d = length(p) - r;
            if (shape == 3) {
                d = max(d, r - ringPixels - length(p));
            }
        }
        coverage = clamp(0.5 - d, 0.0, 1.0);
    }
    fragColor = vec4(quadColor.rgb, quadColor.a * coverage);
}
)";

// Texts and glyphs that were not drawn for this many frames give their textures back.
constexpr std::uint64_t TEXT_KEEP_FRAMES = 300;
// Glyphs are rendered at a few sizes and scaled to the size drawn, so that a popup growing into
// view renders each glyph a few times, not once per frame.
constexpr std::array<int, 9> GLYPH_SIZES{16, 24, 32, 48, 64, 96, 128, 192, 256};
// A badge's circle, as a share of the picture's smaller side, and its glyph within the circle.
constexpr float BADGE_SIZE = 0.46f;
constexpr float BADGE_GLYPH = 0.78f;

engine::Color Times(const engine::Color& a, const engine::Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Measured between corners, lengths stay right for a rectangle that is turned on the screen.
float Distance(const Vec2& a, const Vec2& b) {
    return std::sqrt(engine::SquaredLength(b - a));
}

// A point of the rectangle at a fraction of its width and height from the bottom-left corner.
Vec2 At(const std::array<Vec2, 4>& corners, const Vec2& fraction) {
    // Corners run bottom-left, bottom-right, top-right, top-left, so corners 1 and 3 give the two
    // edges that leave corner 0. Following the edges keeps the point in place on a turned
    // rectangle.
    return corners[0] + (corners[1] - corners[0]) * fraction.x + (corners[3] - corners[0]) * fraction.y;
}

// Takes the smallest listed size that is not below the wanted one, so glyphs are mostly scaled
// down: 50 pixels use 64. Above the list the largest is used and scaled up, as 300 uses 256.
int GlyphSize(float pixels) {
    const auto fits = std::find_if(GLYPH_SIZES.begin(), GLYPH_SIZES.end(),
                                   [&](int size) { return static_cast<float>(size) >= pixels; });
    return fits == GLYPH_SIZES.end() ? GLYPH_SIZES.back() : *fits;
}

}  // namespace

// The fragment shader is joined from three pieces. The version line has to come first in GLSL, and
// the source of texturesAlpha has to stand before the main function that calls it, which is why
// CANVAS_FRAGMENT itself has no version line.
CanvasRenderer::CanvasRenderer(TextCache& texts, TextCache& icons, PictureStyles& styles)
    : texts_(texts),
      icons_(icons),
      styles_(styles),
      program_(CANVAS_VERTEX,
               (std::string("#version 330 core\n") + TextureSlots::AlphaSource("textures") + CANVAS_FRAGMENT)
                   .c_str()),
      screenSize_(program_.Uniform("screenSize")) {
    // OpenGL sets uniforms on the program in use, so the program is made current before its
    // texture units are assigned.
    program_.Use();
    TextureSlots::AssignUnits(program_, "textures");
}

void CanvasRenderer::Draw(engine::World& world, int width, int height) {
    Begin(width, height);
    const std::uint64_t frame = world.FrameCount();
    engine::Canvas::RootsInDrawOrder(world, roots_);
    for (const engine::Canvas* canvas : roots_) {
        if (canvas->Object().IsActiveInScene()) {
            DrawTree(world, canvas->Object(), frame);
        }
    }
    // Drawn before old textures are dropped, because the batches refer to textures by id.
    Submit();
    // Frame numbers are unsigned, so the subtraction must wait until it cannot wrap around. At
    // frame 1000, entries unused since frame 700 are dropped.
    if (frame > TEXT_KEEP_FRAMES) {
        texts_.DropUnusedSince(frame - TEXT_KEEP_FRAMES);
        icons_.DropUnusedSince(frame - TEXT_KEEP_FRAMES);
    }
}

// Clearing a vector keeps its memory, so later frames can fill the lists without growing them
// again.
void CanvasRenderer::Begin(int width, int height) {
    vertices_.clear();
    batches_.clear();
    width_ = width;
    height_ = height;
}

// The early return also protects the upload below, which takes the address of the first vertex.
void CanvasRenderer::Submit() {
    if (batches_.empty()) {
        return;
    }
    glViewport(0, 0, width_, height_);
    // With the depth test off, a later quad covers an earlier one by order alone, and blending
    // lets soft edges and faded colours show what lies beneath.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    GlProgram::Set(screenSize_, Vec2(static_cast<float>(width_), static_cast<float>(height_)));
    // The vertices are uploaded as plain floats starting at the position, so the vertex struct,
    // its layout and the shader's inputs must agree: 2 for position, 2 for uv, 4 for colour, 4 for
    // shape and 3 for roundness, in that order.
    quads_.Upload(&vertices_.front().position.x, vertices_.size() * FLOATS_PER_VERTEX, VERTEX_LAYOUT,
                  GL_STREAM_DRAW);
    // Batches are drawn in the order they were opened, which keeps the stacking right across a
    // change of batch.
    for (const Batch& batch : batches_) {
        batch.textures.Bind(blank_.Id());
        quads_.Draw(GL_TRIANGLES, batch.count, batch.first);
    }
}

// Depth first, parent before children, so children lie over their parent, and an object's text
// lies over its own image. An inactive object hides its whole subtree, while one without a
// rectangle draws nothing itself but still has its children visited.
void CanvasRenderer::DrawTree(engine::World& world, const engine::SceneObject& object, std::uint64_t frame) {
    if (!object.IsActiveInScene()) {
        return;
    }
    if (const auto* rect = object.Get<engine::UiRect>(); rect != nullptr) {
        const Corners corners = rect->ScreenCorners();
        if (const auto* image = object.Get<engine::Image>(); image != nullptr && image->IsEnabled()) {
            DrawImage(world, *image, *rect, corners, frame);
        }
        if (const auto* text = object.Get<engine::Text>(); text != nullptr && text->IsEnabled()) {
            DrawText(*text, *rect, corners, frame);
        }
    }
    for (const engine::SceneNode* child : object.Node().Children()) {
        DrawTree(world, child->Object(), frame);
    }
}

void CanvasRenderer::DrawImage(engine::World& world, const engine::Image& image, const engine::UiRect& rect,
                               const Corners& corners, std::uint64_t frame) {
    engine::Color tint = image.Color();
    // The fade of the groups goes into the tint, which multiplies the picture's colours too, so
    // background, glyph and badge fade together.
    tint.a *= engine::UiGroup::EffectiveAlpha(image.Object());
    if (tint.a <= 0) {
        return;
    }
    const Vec2 pixels(Distance(corners[0], corners[1]), Distance(corners[0], corners[3]));
    const float side = std::min(pixels.x, pixels.y);
    const engine::PictureStyle* style = styles_.Find(world, image.Picture());
    if (style == nullptr) {
        // An image without a picture style gives its radius and ring in layout units, which are
        // turned into pixels by the drawn height: 50 units drawn 100 pixels high make a radius of
        // 8 units 16 pixels. A rectangle with no height gets 0 instead of a division by zero.
        const float pixelsPerUnit = rect.Size().y > 0 ? pixels.y / rect.Size().y : 0;
        DrawShape(corners,
                  {image.Shape(), image.CornerRadius() * pixelsPerUnit, image.RingWidth() * pixelsPerUnit,
                   image.FillAmount()},
                  tint);
        return;
    }
    // A style gives its radius and ring as shares of the smaller side, unlike the units above, so
    // the look scales with the picture. The fill amount cuts this background; the glyph and badge
    // are drawn whole.
    if (style->backgroundColor.a > 0) {
        DrawShape(
            corners,
            {style->background, style->cornerRadius * side, style->ringWidth * side, image.FillAmount()},
            Times(style->backgroundColor, tint));
    }
    if (!style->glyph.empty()) {
        DrawGlyph(style->glyph, corners, {0.5f, 0.5f}, style->glyphScale * side,
                  Times(style->glyphColor, tint), frame);
    }
    if (!style->badge.empty()) {
        // In the bottom-right corner, inside the picture.
        const float badge = BADGE_SIZE * side;
        // Pixels become fractions of the rectangle, as At expects. In a picture of 200 by 100 the
        // badge is 46 pixels wide and its centre lies at (0.885, 0.23); with half sizes of 0.115
        // and 0.23 the circle just touches the right and bottom edges.
        const Vec2 centre(pixels.x > 0 ? 1 - badge * 0.5f / pixels.x : 0.5f,
                          pixels.y > 0 ? badge * 0.5f / pixels.y : 0.5f);
        const Vec2 half(pixels.x > 0 ? badge * 0.5f / pixels.x : 0,
                        pixels.y > 0 ? badge * 0.5f / pixels.y : 0);
        DrawShape({At(corners, centre - half), At(corners, {centre.x + half.x, centre.y - half.y}),
                   At(corners, centre + half), At(corners, {centre.x - half.x, centre.y + half.y})},
                  {FlatShape::Circle, 0, 0, 1}, Times(style->badgeBackgroundColor, tint));
        DrawGlyph(style->badge, corners, centre, badge * BADGE_GLYPH, Times(style->badgeColor, tint), frame);
    }
}

void CanvasRenderer::DrawText(const engine::Text& text, const engine::UiRect& rect, const Corners& corners,
                              std::uint64_t frame) {
    const float alpha = engine::UiGroup::EffectiveAlpha(text.Object());
    // Fitted by the widths of the kept textures, so a line that fits costs no measuring.
    const int pixelSize = FittedPixelSize(
        TextPixelSize(text, rect), Distance(corners[0], corners[1]),
        [&](int size) { return static_cast<float>(texts_.Get(text.Content(), size, frame).width); });
    // Screen pixels per unit of the element, from its drawn height, for the outline and shadow.
    const float unitHeight = rect.Size().y;
    // Outline and shadow are given in layout units and scaled like the rectangle; a height of zero
    // leaves the shadow without an offset.
    const float pixelsPerUnit = unitHeight > 0 ? Distance(corners[0], corners[3]) / unitHeight : 0;
    const TextCache::Texture& letters = texts_.Get(text.Content(), pixelSize, frame);
    if (letters.id == 0) {
        return;
    }
    const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    const auto faded = [&](engine::Color color) {
        color.a *= alpha;
        return color;
    };
    // Shadow, outline and letters are added from back to front. The shadow reuses the letters'
    // texture in another colour, so it needs no rendering of its own.
    if (text.HasShadow()) {
        DrawTexture(letters, centre + text.ShadowOffset() * pixelsPerUnit, faded(text.ShadowColor()));
    }
    if (text.OutlineWidth() > 0) {
        // At least one pixel, so that a thin outline does not vanish on a small screen: 0.3 units
        // at 1.5 pixels per unit is 0.45, which would round to 0.
        const int outline = std::max(1, static_cast<int>(std::lround(text.OutlineWidth() * pixelsPerUnit)));
        // The letters are drawn after this second lookup, so the cache must keep earlier
        // references valid when it adds an entry.
        const TextCache::Texture& rim = texts_.Get(text.Content(), pixelSize, frame, outline);
        if (rim.id != 0) {
            DrawTexture(rim, centre, faded(text.OutlineColor()));
        }
    }
    DrawTexture(letters, centre, faded(text.Color()));
}

void CanvasRenderer::DrawGlyph(const std::string& glyph, const Corners& corners, const Vec2& at, float side,
                               const engine::Color& color, std::uint64_t frame) {
    const TextCache::Texture& texture = icons_.Get(glyph, GlyphSize(side), frame);
    if (texture.id == 0 || texture.height <= 0) {
        return;
    }
    // The texture comes in one of the listed sizes, and this brings its height to exactly the
    // wanted side. A texture 60 pixels high drawn at 40 is scaled by two thirds, its width along
    // with it.
    const float scale = side / static_cast<float>(texture.height);
    const Vec2 half(static_cast<float>(texture.width) * scale * 0.5f, side * 0.5f);
    const Vec2 centre = At(corners, at);
    // The quad is built upright around its centre, so a turned rectangle moves the glyph but does
    // not turn it.
    DrawQuad({centre - half, centre + Vec2(half.x, -half.y), centre + half, centre + Vec2(-half.x, half.y)},
             color, texture);
}

void CanvasRenderer::DrawTexture(const TextCache::Texture& texture, const Vec2& centre,
                                 const engine::Color& color) {
    // Whole pixels keep small letters sharp.
    const Vec2 half(static_cast<float>(texture.width) * 0.5f, static_cast<float>(texture.height) * 0.5f);
    // The low corner is rounded and the full size added to it, so texels and pixels line up one to
    // one. A texture 35 wide centred on 100 would start at 82.5; it starts at 83 and ends at 118.
    // Rounding both corners separately could change the size.
    const Vec2 low(std::round(centre.x - half.x), std::round(centre.y - half.y));
    const Vec2 high = low + half * 2.0f;
    DrawQuad({low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}, color, texture);
}

// Uses the same lists as Draw and empties them first, so it must not be called between the Begin
// and Submit of a running Draw. The default look is a plain rectangle, filled whole.
void CanvasRenderer::DrawRect(const Vec2& min, const Vec2& max, const engine::Color& color, int width,
                              int height) {
    Begin(width, height);
    DrawShape({min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}, {}, color);
    Submit();
}

void CanvasRenderer::DrawShape(const Corners& corners, const ShapeLook& look, const engine::Color& color) {
    DrawQuad(corners, color, look, nullptr);
}

void CanvasRenderer::DrawQuad(const Corners& corners, const engine::Color& color,
                              const TextCache::Texture& texture) {
    DrawQuad(corners, color, {}, &texture);
}

void CanvasRenderer::DrawQuad(const Corners& corners, const engine::Color& color, const ShapeLook& look,
                              const TextCache::Texture* picture) {
    const GLuint texture = picture != nullptr ? picture->id : 0;
    // Fully transparent quads are left out here, so callers need not check the faded colour
    // themselves, and such a quad takes no texture slot.
    if (color.a <= 0) {
        return;
    }
    Batch* batch = batches_.empty() ? nullptr : &batches_.back();
    // Shapes need no texture and join whichever batch is open. A negative slot for a texture means
    // the batch cannot take it, and a new batch is started.
    int slot = texture != 0 && batch != nullptr ? batch->textures.SlotOf(texture) : -1;
    if (batch == nullptr || (texture != 0 && slot < 0)) {
        // A batch begins at the current end of the shared vertex list. Since quads are added to
        // the last batch alone, its vertices stay in one unbroken run.
        batches_.push_back({static_cast<int>(vertices_.size()), 0, {}});
        batch = &batches_.back();
        slot = texture != 0 ? batch->textures.SlotOf(texture) : -1;
    }
    // A texture is drawn whole, unshaped.
    const glm::vec4 shape = texture != 0
                                ? glm::vec4(0, 0, 0, 1)
                                : glm::vec4(static_cast<float>(look.shape), Distance(corners[0], corners[1]),
                                            Distance(corners[0], corners[3]), look.fill);
    // A shape keeps slot -1, which sends the fragment shader to its distance formula instead of a
    // texture.
    const glm::vec3 round(look.cornerPixels, look.ringPixels, static_cast<float>(slot));
    // Texture rows run from the top of the text down; the picture takes the texture's top-left part.
    const Vec2 extent = picture != nullptr ? picture->extent : Vec2(1, 1);
    // The uv follows the corner order, with v running downwards so that the text stands upright.
    // For a shape, u runs from 0 at the left edge to 1 at the right, which the fill is compared
    // with: a fill of 0.25 on 200 pixels keeps the left 50.
    const std::array<Vec2, 4> uv{Vec2(0, extent.y), extent, Vec2(extent.x, 0), Vec2(0, 0)};
    // Two triangles, 0-1-2 and 0-2-3, share the diagonal from bottom-left to top-right. Colour,
    // shape and roundness are the same at all six vertices, as the shader's flat inputs expect.
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        vertices_.push_back({corners[corner], uv[corner], color, shape, round});
    }
    batch->count += 6;
}

}  // namespace app
