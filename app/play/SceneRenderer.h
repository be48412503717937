#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "app/play/GlProgram.h"
#include "app/play/PictureStyles.h"
#include "app/play/TextCache.h"
#include "engine/render/MeshShape.h"

namespace engine {
class World;
class Camera;
class SceneObject;
}  // namespace engine

namespace app {

// Draws every enabled MeshShape on an active object through the world's main camera: flat shading
// under one directional light with ambient, outlines (dashed where asked), glyphs of the picture
// catalogue printed on quads, and blob shadows under the shapes that cast them; opaque shapes first,
// then the see-through ones from far to near, then the silhouettes of the shapes that show through
// where others hide them. Needs a current GL context and a depth buffer.
//
// Shapes of one mesh are drawn together, one instance each, from one buffer of per-instance records
// filled once a frame; meshes of unit size are stretched by the transform, so a shape's size or
// scale (or its outline's) never makes a mesh of its own, and meshes not drawn for a while are let go.
class SceneRenderer {
public:
    SceneRenderer(TextCache& icons, PictureStyles& styles);

    // Draws into the current framebuffer of `width` by `height` pixels. Without a main camera
    // nothing is drawn.
    void Draw(engine::World& world, int width, int height);
    // The meshes kept for drawing.
    std::size_t MeshCount() const { return meshes_.size(); }

private:
    struct Mesh {
        GlVertexArray vertices;
        int count = 0;
        std::uint32_t id = 0;
        std::uint64_t lastUsedFrame = 0;
    };
    // The primitive, the level of detail (see ShapeDetail) and the mesh's size.
    using MeshKey = std::tuple<engine::MeshPrimitive, int, float, float, float>;
    // A round shape's level of detail and the frame it was last chosen in.
    struct ShapeLevel {
        int level = 0;
        std::uint64_t frame = 0;
    };
    struct Placed {
        const engine::MeshShape* shape;
        // The node's placement with the shape's centre, before the mesh is stretched.
        glm::mat4 model;
        engine::Vec3 stretch;
        const Mesh* mesh;
        float depth;
        // Rank among the flat shapes, which decides between flat shapes lying on each other.
        float layer;
        // Whether any of it (with its outline) lies in the camera's view.
        bool inView;
        // What a flat shape prints, if anything, and the glyph's texture (none: nothing printed).
        const engine::PictureStyle* print;
        const TextCache::Texture* glyph;
    };
    // What one instance draws with, as the vertex shader reads it from locations 2 on.
    struct Instance {
        glm::mat4 model;
        glm::mat3 normalMatrix;
        engine::Color color;
        engine::Color borderColor;
        glm::vec4 border;  // inner half extents (x < 0: none), dash, ambient
        engine::Color glyphColor;
        glm::vec4 glyph;  // half extents, printed (>= 0) or not (< 0), depth layer
        engine::Vec3 shapeScale;
        engine::Vec2 glyphExtent{1, 1};
    };
    enum class Pass : std::uint8_t { Opaque, Shadows, SeeThrough, Silhouettes };
    // Solids show their outward faces only; a mirrored one (turned inside out by its node's scale)
    // shows both.
    enum class Kind : std::uint8_t { Outline, Solid, MirroredSolid, Flat, Shadow, Silhouette };
    struct Batch {
        Pass pass;
        Kind kind;
        const Mesh* mesh;
        std::size_t first;
        int count;
        // The glyph printed on the batch's shapes (0: none).
        GLuint glyph;
    };

    // Whether a sphere lies at least partly inside frustum_.
    bool InView(const engine::Vec3& centre, float radius) const;
    const Mesh& MeshFor(engine::MeshPrimitive primitive, const engine::Vec3& meshSize, int detail,
                        std::uint64_t frame);
    // Lets go of the meshes not drawn for a while and the levels of shapes no longer drawn.
    void DropUnused(std::uint64_t frame);
    // The level of detail of a round shape `radiusPixels` large on the screen this frame.
    int DetailOf(const engine::MeshShape& shape, float radiusPixels, std::uint64_t frame);
    // Fills placed_ with the shapes to draw this frame, from the list of shown shapes the world keeps,
    // each round one with its level of detail for a screen `height` pixels high under a projection of
    // vertical scale `verticalScale`.
    void Collect(engine::World& world, const glm::mat4& view, float verticalScale, int height);
    // Lays out this frame's batches and instances in drawing order.
    void Arrange();
    void AddShape(Pass pass, const Placed& placed);
    void AddOutline(Pass pass, const Placed& placed);
    void AddSilhouette(const Placed& placed);
    void AddShadow(const Placed& placed);
    // Appends an instance to the last batch when it draws the same way (with the same glyph, 0 for
    // none), else to a new one.
    void Add(Pass pass, Kind kind, const Mesh& mesh, const Instance& instance, GLuint glyph = 0);
    void Submit(const glm::mat4& viewProjection);
    const GlProgram& ProgramOf(const Batch& batch) const;
    void Use(const Batch& batch, const Batch* previous);

    TextCache& icons_;
    PictureStyles& styles_;
    // Kept from frame to frame so that a steady scene allocates nothing.
    std::vector<Placed> placed_;
    std::vector<std::uint32_t> order_;
    std::vector<Instance> instances_;
    std::vector<Batch> batches_;
    // The planes of this frame's view volume, facing inwards.
    std::array<glm::vec4, 6> frustum_{};
    GlBuffer instanceBuffer_;

    // A program of lit shapes with its uniforms.
    struct LitProgram {
        explicit LitProgram(const std::string& fragment);
        GlProgram program;
        GLint viewProjection;
        GLint towardLight;
    };
    // Shapes that print a glyph have a program of their own, the only one that reads textures.
    LitProgram shapeProgram_;
    LitProgram printProgram_;
    GlProgram shadowProgram_;
    struct ShadowUniforms {
        GLint viewProjection;
        GLint color;
    } shadowUniforms_;

    std::map<MeshKey, std::unique_ptr<Mesh>> meshes_;
    // The round shapes drawn lately and their levels, so that a level holds from frame to frame.
    std::unordered_map<const engine::MeshShape*, ShapeLevel> details_;
    std::uint32_t nextMeshId_ = 0;
};

}  // namespace app
