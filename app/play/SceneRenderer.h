#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "app/play/GlProgram.h"
#include "app/play/PictureStyles.h"
#include "app/play/TextCache.h"
#include "app/play/TextureSlots.h"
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
    using MeshKey = std::tuple<engine::MeshPrimitive, float, float, float>;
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
    };
    // What one instance draws with, as the vertex shader reads it from locations 2 on.
    struct Instance {
        glm::mat4 model;
        glm::mat3 normalMatrix;
        engine::Color color;
        engine::Color borderColor;
        glm::vec4 border;  // inner half extents (x < 0: none), dash, ambient
        engine::Color glyphColor;
        glm::vec4 glyph;  // half extents, texture slot (< 0: none), depth layer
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
        TextureSlots textures;
    };

    // Whether a sphere lies at least partly inside frustum_.
    bool InView(const engine::Vec3& centre, float radius) const;
    const Mesh& MeshFor(engine::MeshPrimitive primitive, const engine::Vec3& meshSize, std::uint64_t frame);
    void DropUnusedMeshes(std::uint64_t frame);
    // Fills placed_ with the shapes to draw this frame, from the list of shown shapes the world keeps.
    void Collect(engine::World& world, const glm::mat4& view);
    // Lays out this frame's batches and instances in drawing order.
    void Arrange(engine::World& world);
    void AddShape(engine::World& world, Pass pass, const Placed& placed);
    void AddOutline(Pass pass, const Placed& placed);
    void AddSilhouette(const Placed& placed);
    void AddShadow(const Placed& placed);
    // Appends an instance to the last batch when it draws the same way, else to a new one; a
    // texture (0: none) takes a slot of the batch, and the instance is told which.
    void Add(Pass pass, Kind kind, const Mesh& mesh, Instance instance, GLuint texture = 0);
    void Submit(const glm::mat4& viewProjection);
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
    BlankTexture blank_;

    GlProgram shapeProgram_;
    GlProgram shadowProgram_;
    struct ShapeUniforms {
        GLint viewProjection;
        GLint towardLight;
    } shapeUniforms_;
    struct ShadowUniforms {
        GLint viewProjection;
        GLint color;
    } shadowUniforms_;

    std::map<MeshKey, std::unique_ptr<Mesh>> meshes_;
    std::uint32_t nextMeshId_ = 0;
};

}  // namespace app
