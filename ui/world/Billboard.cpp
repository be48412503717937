#include "ui/world/Billboard.h"

#include "engine/math/Quat.h"
#include "engine/scene/SceneNode.h"

namespace game {

void Billboard::OnCreate() {
    targetCamera = engine::Camera::Main(World());
}

void Billboard::OnAfterFrame() {
    if (!targetCamera) {
        return;
    }
    engine::Vec3 direction = targetCamera->Node().Position() - Node().Position();
    if (_ignoreY) {
        direction.y = 0;
    }
    if (_revertForward) {
        direction = -direction;
    }
    // At the camera's own place (or right under it, turning about the vertical only) there is no
    // direction to face; the last turn stays.
    if (glm::dot(direction, direction) > 0) {
        Node().SetRotation(engine::rotation::LookRotation(direction));
    }
}

}  // namespace game
