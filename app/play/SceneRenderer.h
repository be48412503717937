#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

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
class SceneRenderer {
public:
    SceneRenderer(TextCache& icons, PictureStyles& styles);

    // Draws into the current framebuffer of `width` by `height` pixels. Without a main camera
    // nothing is drawn.
    void Draw(engine::World& world, int width, int height);

private:
    struct Mesh {
        GlVertexArray vertices;
        int count = 0;
    };
    using MeshKey = std::tuple<engine::MeshPrimitive, float, float, float>;
    struct Placed {
        const engine::MeshShape* shape;
        glm::mat4 model;
        float depth;
    };

    const Mesh& MeshFor(engine::MeshPrimitive primitive, const engine::Vec3& size);
    // Fills placed_ with the shapes to draw this frame.
    void Collect(engine::World& world, const glm::mat4& view);
    void DrawShape(engine::World& world, const Placed& placed);
    void DrawOutline(const Placed& placed);
    void DrawSilhouette(const Placed& placed);
    void DrawShadow(const Placed& placed);

    TextCache& icons_;
    PictureStyles& styles_;
    // Kept from frame to frame so that a steady scene allocates nothing.
    std::vector<Placed> placed_;
    std::vector<const engine::SceneObject*> pending_;

    GlProgram shapeProgram_;
    GlProgram shadowProgram_;
    std::map<MeshKey, std::unique_ptr<Mesh>> meshes_;
};

}  // namespace app
