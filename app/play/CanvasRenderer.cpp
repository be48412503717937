/*
 * Draws the user interface as flat quads with one small shader. Draw sets the GL state and screen
 * size, walks each active root canvas from parent to children, and lets the text cache drop old
 * textures at the end. DrawTree turns an element's screen corners into an image quad and a text
 * quad, and DrawQuad uploads and draws each one. Nothing is sorted or batched: what is drawn later
 * covers what came before.
 */
#include "app/play/CanvasRenderer.h"

#include <cmath>

#include "app/play/PicturePalette.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace app {

namespace {

using engine::Vec2;

// Maps pixels to clip space with the origin at the bottom left: on a screen 1280 wide, x = 320
// becomes 320 / 1280 * 2 - 1 = -0.5.
const char* const CANVAS_VERTEX = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
uniform vec2 screenSize;
out vec2 textureUv;
void main() {
    textureUv = uv;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Only the alpha of a glyph texture is used; the colour comes from the uniform. The sampler is not
// set in this class, so it reads GL's default, texture unit 0, which has to be the active unit
// when DrawQuad binds.
const char* const CANVAS_FRAGMENT = R"(#version 330 core
in vec2 textureUv;
uniform vec4 color;
uniform float textured;
uniform sampler2D glyphs;
out vec4 fragColor;
void main() {
    float coverage = textured > 0.5 ? texture(glyphs, textureUv).a : 1.0;
    fragColor = vec4(color.rgb, color.a * coverage);
}
)";

// Texts that were not drawn for this many frames give their textures back.
constexpr std::uint64_t TEXT_KEEP_FRAMES = 300;

// Scales the alpha alone: a colour at 0.8 under groups with an effective alpha of 0.5 is drawn at
// 0.4.
engine::Color Faded(engine::Color color, const engine::SceneObject& object) {
    color.a *= engine::UiGroup::EffectiveAlpha(object);
    return color;
}

// The image's colour tints its picture's.
engine::Color Tinted(const engine::Image& image) {
    const engine::Color tint = image.Color();
    const engine::Color picture = PictureColour(image.Picture());
    return {tint.r * picture.r, tint.g * picture.g, tint.b * picture.b, tint.a * picture.a};
}

Vec2 Lerp(const Vec2& a, const Vec2& b, float t) {
    return a + (b - a) * t;
}

}  // namespace

// Keeps a reference to the cache, so the cache has to outlive the renderer. Building the program
// needs a current GL context.
CanvasRenderer::CanvasRenderer(TextCache& texts) : texts_(texts), program_(CANVAS_VERTEX, CANVAS_FRAGMENT) {}

void CanvasRenderer::Draw(engine::World& world, int width, int height) {
    glViewport(0, 0, width, height);
    // Depth testing is off so that drawing order alone decides what lies on top, whatever the
    // scene left in the depth buffer.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    program_.Set("screenSize", Vec2(static_cast<float>(width), static_cast<float>(height)));
    const std::uint64_t frame = world.FrameCount();
    for (const engine::Canvas* canvas : engine::Canvas::RootsInDrawOrder(world)) {
        if (canvas->Object().IsActiveInScene()) {
            DrawTree(canvas->Object(), frame);
        }
    }
    // The frame number is unsigned, so subtracting too early would wrap round to a huge cutoff.
    // The first cutoff comes at frame 301 and is 1.
    if (frame > TEXT_KEEP_FRAMES) {
        texts_.DropUnusedSince(frame - TEXT_KEEP_FRAMES);
    }
}

void CanvasRenderer::DrawTree(const engine::SceneObject& object, std::uint64_t frame) {
    // An inactive object hides its whole subtree, while one without a rectangle draws nothing
    // itself but still has its children visited.
    if (!object.IsActiveInScene()) {
        return;
    }
    const auto* rect = object.Get<engine::UiRect>();
    if (rect != nullptr) {
        const std::array<Vec2, 4> corners = rect->ScreenCorners();
        if (const auto* image = object.Get<engine::Image>(); image != nullptr && image->IsEnabled()) {
            // Corners run counter-clockwise from the bottom left; the fill grows from the left edge.
            const float fill = image->FillAmount();
            // The right-hand corners slide along the bottom and top edges, so a rotated bar fills
            // along its own direction. A fill of 0.25 on a bar 200 pixels wide draws the first 50.
            DrawQuad({corners[0], Lerp(corners[0], corners[1], fill), Lerp(corners[3], corners[2], fill),
                      corners[3]},
                     Faded(Tinted(*image), object), 0);
        }
        if (const auto* text = object.Get<engine::Text>(); text != nullptr && text->IsEnabled()) {
            // Screen pixels per unit of the element, from its drawn height.
            const float unitHeight = rect->Size().y;
            // The left edge's length gives the drawn height even when the element is rotated. An
            // element 100 units high drawn 150 pixels high has 1.5 pixels per unit, so font size
            // 24 is rendered at 36 pixels. Zero height gives size 0 instead of a division by zero.
            const float pixelsPerUnit =
                unitHeight > 0 ? std::sqrt(engine::SquaredLength(corners[3] - corners[0])) / unitHeight : 0;
            const int pixelSize = static_cast<int>(std::lround(text->FontSize() * pixelsPerUnit));
            const TextCache::Texture& texture = texts_.Get(text->Content(), pixelSize, frame);
            // Without this test an id of 0 would make DrawQuad paint a plain rectangle in the
            // text's colour.
            if (texture.id != 0) {
                const Vec2 centre = (corners[0] + corners[2]) * 0.5f;
                const Vec2 half(static_cast<float>(texture.width) * 0.5f,
                                static_cast<float>(texture.height) * 0.5f);
                // The quad has the texture's own pixel size, so glyphs are not stretched; a text
                // larger than its rectangle runs past the edges.
                DrawQuad({centre - half, centre + Vec2(half.x, -half.y), centre + half,
                          centre + Vec2(-half.x, half.y)},
                         Faded(text->Color(), object), texture.id);
            }
        }
    }
    for (const engine::SceneNode* child : object.Node().Children()) {
        DrawTree(child->Object(), frame);
    }
}

// Sets neither screen size nor blending, so it relies on a Draw with the current window size
// having run before it.
void CanvasRenderer::DrawRect(const Vec2& min, const Vec2& max, const engine::Color& color) {
    program_.Use();
    DrawQuad({min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}, color, 0);
}

void CanvasRenderer::DrawQuad(const std::array<Vec2, 4>& corners, const engine::Color& color,
                              GLuint texture) {
    if (color.a <= 0) {
        return;
    }
    // Texture rows run from the top of the text down.
    const std::array<Vec2, 4> uv{Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)};
    float vertices[6 * 4];
    int n = 0;
    // Two triangles, 0-1-2 and 0-2-3, share the diagonal from bottom left to top right. Six
    // vertices of four floats fill the array exactly.
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        vertices[n++] = corners[corner].x;
        vertices[n++] = corners[corner].y;
        vertices[n++] = uv[corner].x;
        vertices[n++] = uv[corner].y;
    }
    // The two pairs of floats match the shader's locations 0 and 1, position then uv, so the
    // layout and the loop above have to change together.
    quad_.Upload(vertices, n, {2, 2}, GL_STREAM_DRAW);
    program_.Set("color", color);
    program_.Set("textured", texture != 0 ? 1.0f : 0.0f);
    glBindTexture(GL_TEXTURE_2D, texture);
    quad_.Draw(GL_TRIANGLES, 6);
}

}  // namespace app
