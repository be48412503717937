#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <glm/mat4x4.hpp>

#include "app/play/GlProgram.h"
#include "engine/render/MeshShape.h"

namespace engine {
class World;
class Camera;
}  // namespace engine

namespace app {

// Draws every enabled MeshShape on an active object through the world's main camera: flat shading
// under one directional light with ambient, outlines, and blob shadows under the shapes that cast
// them; opaque shapes first, then the see-through ones from far to near. Needs a current GL context
// and a depth buffer.
class SceneRenderer {
public:
    SceneRenderer();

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
    std::vector<Placed> Collect(engine::World& world, const glm::mat4& view) const;
    void DrawShape(const Placed& placed);
    void DrawOutline(const Placed& placed);
    void DrawShadow(const Placed& placed);

    GlProgram shapeProgram_;
    GlProgram shadowProgram_;
    std::map<MeshKey, std::unique_ptr<Mesh>> meshes_;
};

}  // namespace app
