/*
 * Picks a world's main camera and converts between world points and display pixels. Both
 * directions pass through camera space and a -1 to 1 screen range, scaled by the same half height
 * at unit depth, so they mirror each other and must change together. Enabling and disabling a
 * camera keeps up the per-world list that the main camera is chosen from.
 */
#include "engine/camera/Camera.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/camera/DisplaySize.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Keeps the perspective divide finite for points in the camera's own plane.
constexpr float MIN_DEPTH = 1e-6f;

}  // namespace

Camera* Camera::Main(engine::World& world) {
    const auto& cameras = world.ClassState<EnabledComponents<Camera>>().All();
    for (Camera* camera : cameras) {
        if (camera->Object().Tag() == MAIN_CAMERA_TAG) {
            return camera;
        }
    }
    return cameras.empty() ? nullptr : cameras.front();
}

int Camera::PixelWidth() const {
    return DisplaySize::Of(World()).width;
}
int Camera::PixelHeight() const {
    return DisplaySize::Of(World()).height;
}

// Cast before dividing, since 1080 / 1920 in integers would give 0 instead of 0.5625.
float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

// Half the vertical angle gives half the view's height one unit ahead: 60 degrees gives tan(30°),
// about 0.577.
float Camera::HalfHeightAtUnitDepth() const {
    return std::tan(glm::radians(fieldOfView_) * 0.5f);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& worldPoint) const {
    const SceneNode& node = Node();
    const Vec3 view = glm::inverse(node.Rotation()) * (worldPoint - node.Position());
    // Copying the sign keeps points just behind the camera mirrored like those farther back. Only
    // the divisor is clamped; the returned z stays the true depth.
    const float depth = std::abs(view.z) < MIN_DEPTH ? std::copysign(MIN_DEPTH, view.z) : view.z;
    const float halfHeight = HalfHeightAtUnitDepth();
    // The screen read once: every car's popup projects its point each frame.
    const DisplaySize& screen = DisplaySize::Of(World());
    const auto width = static_cast<float>(screen.width);
    const auto height = static_cast<float>(screen.height);
    const float ndcX = view.x / (depth * halfHeight * (width / height));
    const float ndcY = view.y / (depth * halfHeight);
    // Maps -1..1 to pixels: on a 1080 by 1920 screen, a point straight ahead has 0, 0 and lands at
    // 540, 960.
    return {(ndcX + 1) * 0.5f * width, (ndcY + 1) * 0.5f * height, view.z};
}

Vec3 Camera::ViewDirection(const Vec2& screenPoint) const {
    const float halfHeight = HalfHeightAtUnitDepth();
    const float ndcX = screenPoint.x / static_cast<float>(PixelWidth()) * 2 - 1;
    const float ndcY = screenPoint.y / static_cast<float>(PixelHeight()) * 2 - 1;
    // Left unnormalized with z at 1, so multiplying by a depth gives a point exactly that far
    // along the forward axis.
    return {ndcX * halfHeight * Aspect(), ndcY * halfHeight, 1};
}

Vec3 Camera::ScreenToWorldPoint(const Vec2& screenPoint, float depth) const {
    const SceneNode& node = Node();
    return node.Position() + node.Rotation() * (ViewDirection(screenPoint) * depth);
}

Ray Camera::ScreenPointToRay(const Vec2& screenPoint) const {
    const SceneNode& node = Node();
    const Vec3 direction = node.Rotation() * ViewDirection(screenPoint);
    // The origin uses the unit-depth direction, which puts it on the near plane even at the
    // screen's corners; a normalized one would fall short there.
    return {node.Position() + direction * nearPlane_, glm::normalize(direction)};
}

void Camera::OnEnabled() {
    World().ClassState<EnabledComponents<Camera>>().Add(*this, enabledSlot_);
}
void Camera::OnDisabled() {
    World().ClassState<EnabledComponents<Camera>>().Remove(enabledSlot_);
}

}  // namespace engine
