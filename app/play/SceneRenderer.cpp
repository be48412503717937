#include "app/play/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "app/play/ShapeDetail.h"
#include "app/play/ShapeMesh.h"
#include "engine/camera/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace app {

namespace {

using engine::MeshPrimitive;
using engine::MeshShape;
using engine::Vec3;

// Everything but the mesh comes per instance (see SceneRenderer::Instance). The normal is the
// triangle's, from its last corner (see ShareCorners). A flat shape's depth
// layer lifts it towards the camera by a hair, so that of two flat shapes lying on each other the
// later one shows, whichever draw call each is in.
const char* const SHAPE_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in mat4 model;
layout(location = 6) in mat3 normalMatrix;
layout(location = 9) in vec4 color;
layout(location = 10) in vec4 borderColor;
layout(location = 11) in vec4 border;
layout(location = 12) in vec4 glyphColor;
layout(location = 13) in vec4 glyph;
layout(location = 14) in vec3 shapeScale;
layout(location = 15) in vec2 glyphExtent;
uniform mat4 viewProjection;
flat out vec3 worldNormal;
out vec3 shapePosition;
flat out vec4 shapeColor;
flat out vec4 shapeBorderColor;
flat out vec4 shapeBorder;
flat out vec4 shapeGlyphColor;
flat out vec4 shapeGlyph;
flat out vec2 shapeGlyphExtent;
void main() {
    worldNormal = normalMatrix * normal;
    shapePosition = position * shapeScale;
    shapeColor = color;
    shapeBorderColor = borderColor;
    shapeBorder = border;
    shapeGlyphColor = glyphColor;
    shapeGlyph = glyph;
    shapeGlyphExtent = glyphExtent;
    // The model's point first: two matrix-vector products rather than a matrix product per corner.
    gl_Position = viewProjection * (model * vec4(position, 1.0));
    gl_Position.z -= glyph.w * gl_Position.w;
}
)";

// A quad's border is where the shape position lies outside the border's inner half extents (along
// x and z); a negative inner x means no border. A dashed border (dash long, in shape units) leaves
// every second dash in the quad's own colour. A printed glyph covers the rectangle of the glyph's
// half extents in the middle, its top towards +z; the glyph takes its texture's top-left part.
// Printing is compiled only into the program for shapes that print (PRINTS), and that program reads
// one texture, a draw call's glyph: the software renderer runs every branch of a shader for every
// fragment, so a choice among texture slots would cost each fragment one read per slot.
const char* const SHAPE_FRAGMENT = R"(
flat in vec3 worldNormal;
in vec3 shapePosition;
flat in vec4 shapeColor;
flat in vec4 shapeBorderColor;
flat in vec4 shapeBorder;
flat in vec4 shapeGlyphColor;
flat in vec4 shapeGlyph;
flat in vec2 shapeGlyphExtent;
uniform vec3 towardLight;
out vec4 fragColor;
void main() {
    vec4 base = shapeColor;
    vec2 ground = shapePosition.xz;
    vec2 borderInner = shapeBorder.xy;
    float dash = shapeBorder.z;
    float ambient = shapeBorder.w;
    if (borderInner.x >= 0.0 && (abs(ground.x) > borderInner.x || abs(ground.y) > borderInner.y)) {
        float along = abs(ground.x) > borderInner.x ? ground.y : ground.x;
        if (dash <= 0.0 || mod(along + dash * 0.5, 2.0 * dash) < dash) {
            base = shapeBorderColor;
        }
    }
#ifdef PRINTS
    else if (shapeGlyph.z >= 0.0) {
        vec2 g = ground / (2.0 * shapeGlyph.xy) + 0.5;
        if (g.x >= 0.0 && g.y >= 0.0 && g.x <= 1.0 && g.y <= 1.0) {
            float a = texture(glyph, vec2(g.x, 1.0 - g.y) * shapeGlyphExtent).a * shapeGlyphColor.a;
            float over = a + base.a * (1.0 - a);
            base = over > 0.0
                ? vec4((shapeGlyphColor.rgb * a + base.rgb * base.a * (1.0 - a)) / over, over)
                : base;
        }
    }
#endif
    float diffuse = max(dot(normalize(worldNormal), towardLight), 0.0);
    fragColor = vec4(base.rgb * (ambient + (1.0 - ambient) * diffuse), base.a);
}
)";

const char* const SHADOW_FRAGMENT = R"(#version 330 core
flat in vec3 worldNormal;
in vec3 shapePosition;
uniform vec4 color;
out vec4 fragColor;
void main() {
    float r = length(shapePosition.xz) * 2.0;
    fragColor = vec4(color.rgb, color.a * (1.0 - smoothstep(0.35, 1.0, r)));
}
)";

// The float count of each attribute of an instance record, from location 2 on: the model matrix's
// four columns, the normal matrix's three, then the rest in the order of Instance.
constexpr std::initializer_list<int> INSTANCE_LAYOUT{4, 4, 4, 4, 3, 3, 3, 4, 4, 4, 4, 4, 3, 2};
constexpr GLuint FIRST_INSTANCE_LOCATION = 2;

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
// Depth (in normalised device units, two steps of a 24-bit depth buffer) between flat shapes of
// consecutive ranks.
const float LAYER_STEP = std::ldexp(1.0f, -22);
// Meshes that were not drawn for this many frames give their buffers back.
constexpr std::uint64_t MESH_KEEP_FRAMES = 300;
constexpr float TINY = 1e-6f;

glm::mat4 NodeModel(const engine::SceneNode& node, const MeshShape& shape) {
    return glm::translate(glm::mat4(1), node.Position()) * glm::mat4_cast(node.Rotation()) *
           glm::scale(glm::mat4(1), node.LossyScale()) * glm::translate(glm::mat4(1), shape.center);
}

bool SeeThrough(const MeshShape& shape) {
    return shape.color.a < 1;
}

bool Flat(const MeshShape& shape) {
    return shape.primitive == MeshPrimitive::Quad;
}

// A quad's border is drawn inside it; a solid's outline is a hull of its own.
bool HasHull(const MeshShape& shape) {
    return shape.HasOutline() && !Flat(shape);
}

// The largest radius of a round shape's curved sides, in its node's units.
float RoundRadius(const MeshShape& shape) {
    const Vec3 extent = glm::abs(shape.size);
    const float across = std::max(extent.x, extent.z);
    return (shape.primitive == MeshPrimitive::Sphere ? std::max(across, extent.y) : across) * 0.5f;
}

Vec3 NodeScale(const MeshShape& shape) {
    return glm::max(glm::abs(shape.Node().LossyScale()), Vec3(TINY));
}

std::string ShapeFragment(bool prints) {
    std::string source = "#version 330 core\n";
    if (prints) {
        source += "#define PRINTS\nuniform sampler2D glyph;\n";
    }
    return source + SHAPE_FRAGMENT;
}

}  // namespace

SceneRenderer::LitProgram::LitProgram(const std::string& fragment)
    : program(SHAPE_VERTEX, fragment.c_str()),
      viewProjection(program.Uniform("viewProjection")),
      towardLight(program.Uniform("towardLight")) {}

SceneRenderer::SceneRenderer(TextCache& icons, PictureStyles& styles)
    : icons_(icons),
      styles_(styles),
      shapeProgram_(ShapeFragment(false)),
      printProgram_(ShapeFragment(true)),
      shadowProgram_(SHAPE_VERTEX, SHADOW_FRAGMENT),
      shadowUniforms_{shadowProgram_.Uniform("viewProjection"), shadowProgram_.Uniform("color")} {}

const SceneRenderer::Mesh& SceneRenderer::MeshFor(MeshPrimitive primitive, const Vec3& meshSize, int detail,
                                                  std::uint64_t frame) {
    auto& slot = meshes_[{primitive, detail, meshSize.x, meshSize.y, meshSize.z}];
    if (slot == nullptr) {
        const IndexedShapeMesh built = ShareCorners(BuildShapeMesh(primitive, meshSize, detail));
        slot = std::make_unique<Mesh>();
        // A shape of size 0 has no triangles and nothing to upload.
        if (!built.vertices.empty()) {
            slot->vertices.Upload(&built.vertices.front().position.x, built.vertices.size() * 6, {3, 3});
            slot->vertices.UploadIndices(built.indices.data(), built.indices.size());
        }
        slot->count = static_cast<int>(built.indices.size());
        slot->id = nextMeshId_++;
    }
    slot->lastUsedFrame = frame;
    return *slot;
}

void SceneRenderer::DropUnused(std::uint64_t frame) {
    if (frame <= MESH_KEEP_FRAMES) {
        return;
    }
    std::erase_if(meshes_,
                  [&](const auto& entry) { return entry.second->lastUsedFrame < frame - MESH_KEEP_FRAMES; });
    // A level is kept only as long as its shape is drawn frame after frame.
    if (frame % MESH_KEEP_FRAMES == 0) {
        std::erase_if(details_, [&](const auto& entry) { return entry.second.frame + 1 < frame; });
    }
}

int SceneRenderer::DetailOf(const MeshShape& shape, float radiusPixels, std::uint64_t frame) {
    auto [entry, added] = details_.try_emplace(&shape);
    ShapeLevel& seen = entry->second;
    const int previous = added || seen.frame + 1 < frame ? -1 : seen.level;
    seen = {ShapeDetail::Choose(radiusPixels, previous), frame};
    return seen.level;
}

void SceneRenderer::Collect(engine::World& world, const glm::mat4& view, float verticalScale, int height) {
    placed_.clear();
    const std::uint64_t frame = world.FrameCount();
    float flatRank = 0;
    for (const MeshShape* shape : world.ActiveComponents<MeshShape>()) {
        const glm::mat4 model = NodeModel(shape->Node(), *shape);
        const float largestScale =
            std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                      glm::length(glm::vec3(model[2]))});
        const float depth = (view * model[3]).z;
        const engine::PictureStyle* print = Flat(*shape) ? styles_.Find(world, shape->picture) : nullptr;
        const TextCache::Texture* glyph = print != nullptr && !print->glyph.empty()
                                              ? &icons_.Get(print->glyph, PRINT_PIXELS, frame)
                                              : nullptr;
        const ShapeMeshFit fit = FitShapeMesh(shape->primitive, shape->size);
        const bool layered = Flat(*shape) && !SeeThrough(*shape);
        // Meshes lie within half their size of their centre; the node's scale is in the model.
        const float reach =
            glm::length(fit.meshSize * fit.stretch) * 0.5f * largestScale + shape->outlineWidth;
        // The outline's hull is the same mesh grown by its width.
        const int detail =
            IsRound(shape->primitive)
                ? DetailOf(*shape,
                           ShapeDetail::PixelRadius(RoundRadius(*shape) * largestScale + shape->outlineWidth,
                                                    depth, verticalScale, static_cast<float>(height)),
                           frame)
                : 0;
        placed_.push_back({shape, model, glm::max(fit.stretch, Vec3(TINY)),
                           &MeshFor(shape->primitive, fit.meshSize, detail, frame), depth,
                           layered ? LAYER_STEP * flatRank++ : 0, InView(Vec3(model[3]), reach), print,
                           glyph != nullptr && glyph->id != 0 ? glyph : nullptr});
    }
    // See-through flat shapes write no depth: they lie over every opaque one they touch.
    for (Placed& placed : placed_) {
        if (Flat(*placed.shape) && SeeThrough(*placed.shape)) {
            placed.layer = LAYER_STEP * flatRank;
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
    const glm::mat4 viewProjection = projection * view;
    for (int axis = 0; axis < 3; ++axis) {
        const glm::vec4 row = glm::row(viewProjection, axis);
        const glm::vec4 w = glm::row(viewProjection, 3);
        frustum_[static_cast<std::size_t>(axis * 2)] = w + row;
        frustum_[static_cast<std::size_t>(axis * 2 + 1)] = w - row;
    }
    for (glm::vec4& plane : frustum_) {
        plane /= glm::length(glm::vec3(plane));
    }
    DropUnused(world.FrameCount());
    Collect(world, view, projection[1][1], height);
    Arrange();
    Submit(viewProjection);
}

bool SceneRenderer::InView(const Vec3& centre, float radius) const {
    return std::all_of(frustum_.begin(), frustum_.end(), [&](const glm::vec4& plane) {
        return glm::dot(glm::vec3(plane), centre) + plane.w >= -radius;
    });
}

void SceneRenderer::Arrange() {
    instances_.clear();
    batches_.clear();
    // Shapes of one mesh and glyph share a draw call.
    const auto byMesh = [&](std::uint32_t a, std::uint32_t b) {
        const auto key = [&](std::uint32_t i) {
            return std::tuple(placed_[i].mesh->id, placed_[i].glyph != nullptr ? placed_[i].glyph->id : 0, i);
        };
        return key(a) < key(b);
    };
    const auto select = [&](auto keep) {
        order_.clear();
        for (std::uint32_t i = 0; i < placed_.size(); ++i) {
            if (keep(placed_[i])) {
                order_.push_back(i);
            }
        }
    };

    // Opaque shapes, a draw call per mesh and glyph.
    // Shapes out of view are left out here; their shadows may still show.
    select([](const Placed& placed) { return placed.inView && !SeeThrough(*placed.shape); });
    std::sort(order_.begin(), order_.end(), byMesh);
    for (const std::uint32_t i : order_) {
        if (HasHull(*placed_[i].shape)) {
            AddOutline(Pass::Opaque, placed_[i]);
        }
    }
    for (const std::uint32_t i : order_) {
        AddShape(Pass::Opaque, placed_[i]);
    }
    for (const Placed& placed : placed_) {
        if (placed.shape->castsShadow) {
            AddShadow(placed);
        }
    }
    // See-through shapes from far to near, each after its outline; neighbours of one mesh share a call.
    select([](const Placed& placed) { return placed.inView && SeeThrough(*placed.shape); });
    std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
        return placed_[a].depth != placed_[b].depth ? placed_[a].depth > placed_[b].depth : a < b;
    });
    for (const std::uint32_t i : order_) {
        if (HasHull(*placed_[i].shape)) {
            AddOutline(Pass::SeeThrough, placed_[i]);
        }
        AddShape(Pass::SeeThrough, placed_[i]);
    }
    select([](const Placed& placed) { return placed.inView && placed.shape->showsThrough; });
    std::sort(order_.begin(), order_.end(), byMesh);
    for (const std::uint32_t i : order_) {
        AddSilhouette(placed_[i]);
    }
}

void SceneRenderer::AddShape(Pass pass, const Placed& placed) {
    const MeshShape& shape = *placed.shape;
    const bool flat = Flat(shape);
    const Vec3 scale = NodeScale(shape);
    Instance instance;
    instance.model = placed.model * glm::scale(glm::mat4(1), placed.stretch);
    instance.normalMatrix = glm::inverseTranspose(glm::mat3(instance.model));
    instance.color = shape.color;
    instance.borderColor = shape.outlineColor;
    instance.border = {-1, 0, shape.outlineDash / scale.x, AMBIENT};
    if (flat && shape.HasOutline()) {
        const Vec3 half = glm::abs(shape.size) * 0.5f;
        instance.border.x = std::max(0.0f, half.x - shape.outlineWidth / scale.x);
        instance.border.y = std::max(0.0f, half.z - shape.outlineWidth / scale.z);
    }
    instance.glyph = {0, 0, -1, placed.layer};
    instance.shapeScale = placed.stretch;
    if (placed.glyph != nullptr) {
        const TextCache::Texture& texture = *placed.glyph;
        instance.glyph.z = 0;
        const float side =
            placed.print->glyphScale * std::min(std::abs(shape.size.x), std::abs(shape.size.z));
        const float wide =
            texture.height > 0 ? static_cast<float>(texture.width) / static_cast<float>(texture.height) : 1;
        instance.glyph.x = side * wide * 0.5f;
        instance.glyph.y = side * 0.5f;
        instance.glyphColor = placed.print->glyphColor;
        instance.glyphExtent = texture.extent;
    }
    const Kind kind = flat                                              ? Kind::Flat
                      : glm::determinant(glm::mat3(instance.model)) < 0 ? Kind::MirroredSolid
                                                                        : Kind::Solid;
    Add(pass, kind, *placed.mesh, instance, placed.glyph != nullptr ? placed.glyph->id : 0);
}

// A solid's outline is its hull grown by the width, drawn inside out and unlit behind it.
void SceneRenderer::AddOutline(Pass pass, const Placed& placed) {
    const MeshShape& shape = *placed.shape;
    const Vec3 grown = glm::abs(shape.size) + 2.0f * shape.outlineWidth / NodeScale(shape);
    // The mesh fits the shape's own size; the hull stretches it by as much again as it is grown.
    const Vec3 stretch = placed.stretch * grown / glm::max(glm::abs(shape.size), Vec3(TINY));
    Instance instance;
    instance.model = placed.model * glm::scale(glm::mat4(1), stretch);
    instance.normalMatrix = glm::inverseTranspose(glm::mat3(instance.model));
    instance.color = shape.outlineColor;
    instance.border = {-1, 0, 0, 1};
    instance.glyph = {0, 0, -1, 0};
    instance.shapeScale = stretch;
    Add(pass, Kind::Outline, *placed.mesh, instance);
}

void SceneRenderer::AddSilhouette(const Placed& placed) {
    const MeshShape& shape = *placed.shape;
    const engine::Color& own = shape.color;
    const auto lighter = [](float channel) { return channel + (1 - channel) * SILHOUETTE_LIGHTEN; };
    Instance instance;
    instance.model = placed.model * glm::scale(glm::mat4(1), placed.stretch);
    instance.normalMatrix = glm::inverseTranspose(glm::mat3(instance.model));
    instance.color = {lighter(own.r), lighter(own.g), lighter(own.b), SILHOUETTE_ALPHA};
    instance.border = {-1, 0, 0, 1};
    instance.glyph = {0, 0, -1, 0};
    instance.shapeScale = placed.stretch;
    Add(Pass::Silhouettes, Kind::Silhouette, *placed.mesh, instance);
}

void SceneRenderer::AddShadow(const Placed& placed) {
    const MeshShape& shape = *placed.shape;
    const engine::SceneNode& node = shape.Node();
    const Vec3 scale = glm::abs(node.LossyScale());
    const float footprint =
        std::max(std::abs(shape.size.x) * scale.x, std::abs(shape.size.z) * scale.z) * SHADOW_SPREAD;
    const Vec3 ground = node.Position() + Vec3(0, SHADOW_LIFT, 0);
    if (!InView(ground, footprint)) {
        return;
    }
    Instance instance;
    instance.model =
        glm::translate(glm::mat4(1), ground) * glm::scale(glm::mat4(1), Vec3(footprint, 1, footprint));
    instance.normalMatrix = glm::mat3(1);
    instance.glyph = {0, 0, -1, 0};
    instance.shapeScale = Vec3(1);
    const ShapeMeshFit fit = FitShapeMesh(MeshPrimitive::Quad, Vec3(1));
    Add(Pass::Shadows, Kind::Shadow,
        MeshFor(MeshPrimitive::Quad, fit.meshSize, 0, shape.World().FrameCount()), instance);
}

void SceneRenderer::Add(Pass pass, Kind kind, const Mesh& mesh, const Instance& instance, GLuint glyph) {
    if (mesh.count == 0) {
        return;
    }
    const bool joins = !batches_.empty() && batches_.back().pass == pass && batches_.back().kind == kind &&
                       batches_.back().mesh == &mesh && batches_.back().glyph == glyph;
    if (!joins) {
        batches_.push_back({pass, kind, &mesh, instances_.size(), 0, glyph});
    }
    instances_.push_back(instance);
    ++batches_.back().count;
}

void SceneRenderer::Submit(const glm::mat4& viewProjection) {
    instanceBuffer_.Fill(instances_.data(), instances_.size() * sizeof(Instance));
    for (const LitProgram* lit : {&shapeProgram_, &printProgram_}) {
        lit->program.Use();
        GlProgram::Set(lit->viewProjection, viewProjection);
        GlProgram::Set(lit->towardLight, TOWARD_LIGHT);
    }
    shadowProgram_.Use();
    GlProgram::Set(shadowUniforms_.viewProjection, viewProjection);
    GlProgram::Set(shadowUniforms_.color, SHADOW_COLOR);

    // Outward triangles turn clockwise on the screen under this left-handed view.
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const Batch* previous = nullptr;
    for (const Batch& batch : batches_) {
        Use(batch, previous);
        batch.mesh->vertices.PointInstances(instanceBuffer_, FIRST_INSTANCE_LOCATION, INSTANCE_LAYOUT,
                                            batch.first);
        batch.mesh->vertices.DrawIndexedInstanced(GL_TRIANGLES, batch.mesh->count, batch.count);
        previous = &batch;
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

const GlProgram& SceneRenderer::ProgramOf(const Batch& batch) const {
    if (batch.kind == Kind::Shadow) {
        return shadowProgram_;
    }
    return batch.glyph == 0 ? shapeProgram_.program : printProgram_.program;
}

void SceneRenderer::Use(const Batch& batch, const Batch* previous) {
    const GlProgram& program = ProgramOf(batch);
    if (previous == nullptr || &ProgramOf(*previous) != &program) {
        program.Use();
    }
    // Opaque shapes write depth; shadows and see-through shapes are blended over them; silhouettes
    // show where something nearer was drawn.
    glDepthMask(batch.pass == Pass::Opaque ? GL_TRUE : GL_FALSE);
    glDepthFunc(batch.pass == Pass::Silhouettes ? GL_GREATER : GL_LEQUAL);
    // An outline shows the hull's inside, behind the shape; an opaque solid's inside is never seen,
    // nor a silhouette's (its back faces would cover the shape itself).
    if (batch.kind == Kind::Outline) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
    } else if ((batch.kind == Kind::Solid && batch.pass == Pass::Opaque) || batch.kind == Kind::Silhouette) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    } else {
        glDisable(GL_CULL_FACE);
    }
    // Flat shapes lie on other surfaces (the ground): they win the depth test where they touch. A
    // silhouette shows only its front faces that lie behind what was drawn.
    if (batch.kind == Kind::Flat) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1, -4);
    } else if (batch.kind == Kind::Silhouette) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-2, -8);
    } else {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    if (batch.glyph != 0) {
        glBindTexture(GL_TEXTURE_2D, batch.glyph);
    }
}

}  // namespace app
