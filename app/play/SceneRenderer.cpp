#include "app/play/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "app/play/ShapeMesh.h"
#include "engine/camera/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace app {

namespace {

using engine::MeshPrimitive;
using engine::MeshShape;
using engine::Vec3;

const char* const SHAPE_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 model;
uniform mat4 normalMatrix;
uniform mat4 viewProjection;
out vec3 worldNormal;
out vec3 shapePosition;
void main() {
    worldNormal = mat3(normalMatrix) * normal;
    shapePosition = position;
    gl_Position = viewProjection * model * vec4(position, 1.0);
}
)";

// A quad's border is where the shape position lies outside `borderInner` (half extents along x
// and z); a negative `borderInner.x` means no border. A dashed border (`dash` long, in shape units)
// leaves every second dash in the quad's own colour. A printed glyph covers the square of half side
// `glyphHalf` in the middle, its top towards +z.
const char* const SHAPE_FRAGMENT = R"(#version 330 core
in vec3 worldNormal;
in vec3 shapePosition;
uniform vec4 color;
uniform vec4 borderColor;
uniform vec2 borderInner;
uniform float dash;
uniform float textured;
uniform sampler2D glyphs;
uniform vec4 glyphColor;
uniform vec2 glyphHalf;
uniform vec3 towardLight;
uniform float ambient;
out vec4 fragColor;
void main() {
    vec4 base = color;
    vec2 ground = shapePosition.xz;
    if (borderInner.x >= 0.0 && (abs(ground.x) > borderInner.x || abs(ground.y) > borderInner.y)) {
        float along = abs(ground.x) > borderInner.x ? ground.y : ground.x;
        if (dash <= 0.0 || mod(along + dash * 0.5, 2.0 * dash) < dash) {
            base = borderColor;
        }
    } else if (textured > 0.5) {
        vec2 g = ground / (2.0 * glyphHalf) + 0.5;
        if (g.x >= 0.0 && g.y >= 0.0 && g.x <= 1.0 && g.y <= 1.0) {
            float a = texture(glyphs, vec2(g.x, 1.0 - g.y)).a * glyphColor.a;
            float over = a + base.a * (1.0 - a);
            base = over > 0.0
                ? vec4((glyphColor.rgb * a + base.rgb * base.a * (1.0 - a)) / over, over)
                : base;
        }
    }
    float diffuse = max(dot(normalize(worldNormal), towardLight), 0.0);
    fragColor = vec4(base.rgb * (ambient + (1.0 - ambient) * diffuse), base.a);
}
)";

const char* const SHADOW_FRAGMENT = R"(#version 330 core
in vec3 worldNormal;
in vec3 shapePosition;
uniform vec4 color;
out vec4 fragColor;
void main() {
    float r = length(shapePosition.xz) * 2.0;
    fragColor = vec4(color.rgb, color.a * (1.0 - smoothstep(0.35, 1.0, r)));
}
)";

// The sun: high, from behind the camera's usual place and a little from the left.
const Vec3 TOWARD_LIGHT = glm::normalize(Vec3(-0.35f, 1.0f, -0.45f));
constexpr float AMBIENT = 0.45f;
const engine::Color SHADOW_COLOR{0, 0, 0, 0.4f};
// Shadows are wider than the shape's footprint and float just above the ground they lie on.
constexpr float SHADOW_SPREAD = 1.3f;
constexpr float SHADOW_LIFT = 0.02f;
const engine::Color SKY{0.53f, 0.75f, 0.92f, 1};
// Printed glyphs are rendered once at this size; ground prints are seldom larger on the screen.
constexpr int PRINT_PIXELS = 128;
// A shape seen through what hides it: its own colour, lightened and half see-through.
constexpr float SILHOUETTE_LIGHTEN = 0.35f;
constexpr float SILHOUETTE_ALPHA = 0.55f;

glm::mat4 ShapeModel(const engine::SceneNode& node, const MeshShape& shape) {
    return glm::translate(glm::mat4(1), node.Position()) * glm::mat4_cast(node.Rotation()) *
           glm::scale(glm::mat4(1), node.LossyScale()) * glm::translate(glm::mat4(1), shape.center);
}

bool SeeThrough(const MeshShape& shape) {
    return shape.color.a < 1;
}

}  // namespace

SceneRenderer::SceneRenderer(TextCache& icons, PictureStyles& styles)
    : icons_(icons),
      styles_(styles),
      shapeProgram_(SHAPE_VERTEX, SHAPE_FRAGMENT),
      shadowProgram_(SHAPE_VERTEX, SHADOW_FRAGMENT) {}

const SceneRenderer::Mesh& SceneRenderer::MeshFor(MeshPrimitive primitive, const Vec3& size) {
    auto& slot = meshes_[{primitive, size.x, size.y, size.z}];
    if (slot == nullptr) {
        const ShapeMesh built = BuildShapeMesh(primitive, size);
        slot = std::make_unique<Mesh>();
        // A shape of size 0 has no triangles and nothing to upload.
        if (!built.vertices.empty()) {
            slot->vertices.Upload(&built.vertices.front().position.x, built.vertices.size() * 6, {3, 3});
        }
        slot->count = static_cast<int>(built.vertices.size());
    }
    return *slot;
}

void SceneRenderer::Collect(engine::World& world, const glm::mat4& view) {
    std::vector<Placed>& placed = placed_;
    std::vector<const engine::SceneObject*>& pending = pending_;
    placed.clear();
    pending.clear();
    for (const engine::SceneObject* root : world.RootObjects()) {
        pending.push_back(root);
    }
    while (!pending.empty()) {
        const engine::SceneObject& object = *pending.back();
        pending.pop_back();
        if (!object.IsActiveInScene()) {
            continue;
        }
        for (const auto& component : object.Components()) {
            if (const auto* shape = dynamic_cast<const MeshShape*>(component.get());
                shape != nullptr && shape->IsEnabled()) {
                const glm::mat4 model = ShapeModel(object.Node(), *shape);
                placed.push_back({shape, model, (view * model[3]).z});
            }
        }
        for (const engine::SceneNode* child : object.Node().Children()) {
            pending.push_back(&child->Object());
        }
    }
}

void SceneRenderer::Draw(engine::World& world, int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(SKY.r, SKY.g, SKY.b, SKY.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const engine::Camera* camera = engine::Camera::Main(world);
    if (camera == nullptr || width <= 0 || height <= 0) {
        return;
    }
    const engine::SceneNode& eye = camera->Node();
    const glm::mat4 view =
        glm::inverse(glm::translate(glm::mat4(1), eye.Position()) * glm::mat4_cast(eye.Rotation()));
    // The camera looks along its +Z, as the engine's screen mapping does.
    const glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(camera->FieldOfView()),
                                                       static_cast<float>(width) / static_cast<float>(height),
                                                       camera->NearPlane(), camera->FarPlane());

    Collect(world, view);
    std::vector<Placed>& placed = placed_;
    std::stable_partition(placed.begin(), placed.end(),
                          [](const Placed& p) { return !SeeThrough(*p.shape); });
    const auto seeThrough =
        std::find_if(placed.begin(), placed.end(), [](const Placed& p) { return SeeThrough(*p.shape); });
    std::stable_sort(seeThrough, placed.end(),
                     [](const Placed& a, const Placed& b) { return a.depth > b.depth; });

    // Outward triangles turn clockwise on the screen under this left-handed view.
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const GlProgram* program : {&shapeProgram_, &shadowProgram_}) {
        program->Use();
        program->Set("viewProjection", projection * view);
    }

    shapeProgram_.Use();
    shapeProgram_.Set("towardLight", TOWARD_LIGHT);
    glDepthMask(GL_TRUE);
    for (auto it = placed.begin(); it != seeThrough; ++it) {
        DrawOutline(*it);
        DrawShape(world, *it);
    }
    shadowProgram_.Use();
    shadowProgram_.Set("color", SHADOW_COLOR);
    glDepthMask(GL_FALSE);
    for (const Placed& p : placed) {
        if (p.shape->castsShadow) {
            DrawShadow(p);
        }
    }
    shapeProgram_.Use();
    for (auto it = seeThrough; it != placed.end(); ++it) {
        DrawOutline(*it);
        DrawShape(world, *it);
    }
    // Where something stands in front of a shape that shows through, its silhouette is laid over:
    // its front faces that lie behind what was drawn. Its back faces would cover the shape itself.
    glDepthFunc(GL_GREATER);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-2, -8);
    for (const Placed& p : placed) {
        if (p.shape->showsThrough) {
            DrawSilhouette(p);
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::DrawShape(engine::World& world, const Placed& placed) {
    const MeshShape& shape = *placed.shape;
    const bool flat = shape.primitive == MeshPrimitive::Quad;
    Vec3 inner{-1, 0, 0};
    const Vec3 scale = glm::max(glm::abs(shape.Node().LossyScale()), Vec3(1e-6f));
    if (flat && shape.HasOutline()) {
        const Vec3 half = glm::abs(shape.size) * 0.5f;
        inner = {std::max(0.0f, half.x - shape.outlineWidth / scale.x), 0,
                 std::max(0.0f, half.z - shape.outlineWidth / scale.z)};
    }
    const engine::PictureStyle* print = flat ? styles_.Find(world, shape.picture) : nullptr;
    GLuint glyph = 0;
    if (print != nullptr && !print->glyph.empty()) {
        const TextCache::Texture& texture = icons_.Get(print->glyph, PRINT_PIXELS, world.FrameCount());
        glyph = texture.id;
        const float side = print->glyphScale * std::min(std::abs(shape.size.x), std::abs(shape.size.z));
        const float wide =
            texture.height > 0 ? static_cast<float>(texture.width) / static_cast<float>(texture.height) : 1;
        shapeProgram_.Set("glyphHalf", engine::Vec2(side * wide * 0.5f, side * 0.5f));
        shapeProgram_.Set("glyphColor", print->glyphColor);
    }
    shapeProgram_.Set("textured", glyph != 0 ? 1.0f : 0.0f);
    glBindTexture(GL_TEXTURE_2D, glyph);
    shapeProgram_.Set("dash", shape.outlineDash / scale.x);
    shapeProgram_.Set("model", placed.model);
    shapeProgram_.Set("normalMatrix", glm::transpose(glm::inverse(placed.model)));
    shapeProgram_.Set("color", shape.color);
    shapeProgram_.Set("borderColor", shape.outlineColor);
    shapeProgram_.Set("borderInner", engine::Vec2(inner.x, inner.z));
    shapeProgram_.Set("ambient", AMBIENT);
    // Flat shapes lie on other surfaces (the ground): they win the depth test where they touch.
    if (flat) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1, -4);
    }
    const Mesh& mesh = MeshFor(shape.primitive, shape.size);
    mesh.vertices.Draw(GL_TRIANGLES, mesh.count);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// A solid's outline is its hull grown by the width, drawn inside out and unlit behind it.
void SceneRenderer::DrawOutline(const Placed& placed) {
    const MeshShape& shape = *placed.shape;
    if (!shape.HasOutline() || shape.primitive == MeshPrimitive::Quad) {
        return;
    }
    const Vec3 scale = glm::max(glm::abs(shape.Node().LossyScale()), Vec3(1e-6f));
    const Vec3 grown = glm::abs(shape.size) + 2.0f * shape.outlineWidth / scale;
    shapeProgram_.Set("model", placed.model);
    shapeProgram_.Set("normalMatrix", glm::transpose(glm::inverse(placed.model)));
    shapeProgram_.Set("color", shape.outlineColor);
    shapeProgram_.Set("borderInner", engine::Vec2(-1, 0));
    shapeProgram_.Set("textured", 0.0f);
    shapeProgram_.Set("ambient", 1.0f);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    const Mesh& mesh = MeshFor(shape.primitive, grown);
    mesh.vertices.Draw(GL_TRIANGLES, mesh.count);
    glDisable(GL_CULL_FACE);
}

void SceneRenderer::DrawSilhouette(const Placed& placed) {
    const MeshShape& shape = *placed.shape;
    const engine::Color& own = shape.color;
    const auto lighter = [](float channel) { return channel + (1 - channel) * SILHOUETTE_LIGHTEN; };
    shapeProgram_.Set("model", placed.model);
    shapeProgram_.Set("normalMatrix", glm::transpose(glm::inverse(placed.model)));
    shapeProgram_.Set("color",
                      engine::Color{lighter(own.r), lighter(own.g), lighter(own.b), SILHOUETTE_ALPHA});
    shapeProgram_.Set("borderInner", engine::Vec2(-1, 0));
    shapeProgram_.Set("textured", 0.0f);
    shapeProgram_.Set("ambient", 1.0f);
    const Mesh& mesh = MeshFor(shape.primitive, shape.size);
    mesh.vertices.Draw(GL_TRIANGLES, mesh.count);
}

void SceneRenderer::DrawShadow(const Placed& placed) {
    const MeshShape& shape = *placed.shape;
    const engine::SceneNode& node = shape.Node();
    const Vec3 scale = glm::abs(node.LossyScale());
    const float footprint =
        std::max(std::abs(shape.size.x) * scale.x, std::abs(shape.size.z) * scale.z) * SHADOW_SPREAD;
    const Vec3 ground = node.Position() + Vec3(0, SHADOW_LIFT, 0);
    const glm::mat4 model =
        glm::translate(glm::mat4(1), ground) * glm::scale(glm::mat4(1), Vec3(footprint, 1, footprint));
    shadowProgram_.Set("model", model);
    const Mesh& mesh = MeshFor(MeshPrimitive::Quad, {1, 0, 1});
    mesh.vertices.Draw(GL_TRIANGLES, mesh.count);
}

}  // namespace app
