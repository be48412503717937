/*
 * Checks the camera's conversions between world and screen, and which camera counts as the main
 * one. The conversion tests build cameras through one helper with a fixed display and view, so the
 * expected pixels can be worked out by hand. Screen points count from the bottom left, and their
 * third value is the depth along the view, not the distance from the camera.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/DisplaySize.h"
#include "engine/math/Quat.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Camera;
using engine::Vec2;
using engine::Vec3;

constexpr float TOLERANCE = 1e-3f;

// The 90 degrees are measured vertically: at depth 10 half the height is 10 * tan(45) = 10 units,
// and the display, twice as wide as high, makes half the width 20. One unit there covers 25
// pixels.
class CameraTest : public testing_support::TestWorld {
protected:
    // 1000 x 500 pixels and a 90 degree view: at depth 10 the screen spans 40 x 20 world units.
    Camera& MakeCamera(const Vec3& position = {0, 0, 0}, const Vec3& euler = {0, 0, 0}) {
        engine::DisplaySize::Of(world) = {1000, 500};
        auto& object = Object("Camera");
        object.Node().SetPosition(position);
        object.Node().SetEuler(euler);
        auto& camera = object.Add<Camera>();
        camera.SetFieldOfView(90);
        return camera;
    }
};

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, TOLERANCE);
    EXPECT_NEAR(actual.y, expected.y, TOLERANCE);
    EXPECT_NEAR(actual.z, expected.z, TOLERANCE);
}

TEST_F(CameraTest, PixelSizeFollowsTheDisplayWithAPortraitDefault) {
    auto& camera = Object("Camera").Add<Camera>();
    EXPECT_EQ(camera.PixelWidth(), 1080);
    EXPECT_EQ(camera.PixelHeight(), 1920);
    // The camera was made before this change and is not told of it, so it must read the display's
    // size when asked.
    engine::DisplaySize::Of(world) = {800, 600};
    EXPECT_EQ(camera.PixelWidth(), 800);
    EXPECT_EQ(camera.PixelHeight(), 600);
}

TEST_F(CameraTest, WorldToScreenOfKnownPoints) {
    struct Case {
        const char* name;
        Vec3 cameraPosition;
        Vec3 cameraEuler;
        Vec3 world;
        Vec3 screen;
    };
    // The right edge is 500 + 20 * 25 = 1000. Behind the camera the division by a negative depth
    // flips the side, so x = 10 gives 500 - 250 = 250. Turned to +x, the camera has -z on its
    // right, so z = -20 lands on the right edge.
    const Case cases[] = {
        {"centre", {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {500, 250, 10}},
        {"right edge", {0, 0, 0}, {0, 0, 0}, {20, 0, 10}, {1000, 250, 10}},
        {"top edge", {0, 0, 0}, {0, 0, 0}, {0, 10, 10}, {500, 500, 10}},
        {"bottom-left corner", {0, 0, 0}, {0, 0, 0}, {-20, -10, 10}, {0, 0, 10}},
        {"off screen to the left", {0, 0, 0}, {0, 0, 0}, {-40, 0, 10}, {-500, 250, 10}},
        {"behind: negative depth, mirrored", {0, 0, 0}, {0, 0, 0}, {10, 0, -10}, {250, 250, -10}},
        {"moved camera", {5, 2, -3}, {0, 0, 0}, {5, 2, 7}, {500, 250, 10}},
        {"camera turned to +x", {0, 0, 0}, {0, 90, 0}, {10, 0, -20}, {1000, 250, 10}},
        {"camera looking down", {0, 10, 0}, {90, 0, 0}, {0, 0, 0}, {500, 250, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Adds one more camera on each round; the check uses the one returned, so the earlier ones
        // do not matter.
        Camera& camera = MakeCamera(c.cameraPosition, c.cameraEuler);
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
    }
}

TEST_F(CameraTest, ScreenRayRoundTrip) {
    Camera& camera = MakeCamera({1, 2, 3}, {20, 30, 0});
    camera.SetNearPlane(0.5f);
    for (const Vec2 screen : {Vec2(500, 250), Vec2(0, 0), Vec2(1000, 500), Vec2(123, 456)}) {
        for (const float depth : {1.0f, 7.5f, 100.0f}) {
            const Vec3 world = camera.ScreenToWorldPoint(screen, depth);
            ExpectNear(camera.WorldToScreenPoint(world), Vec3(screen, depth));

            const engine::Ray ray = camera.ScreenPointToRay(screen);
            EXPECT_NEAR(glm::length(ray.direction), 1, TOLERANCE);
            // The depth is 0.5 for each pixel, though towards the corners the origin lies farther
            // than that from the camera.
            EXPECT_NEAR(camera.WorldToScreenPoint(ray.origin).z, 0.5f,
                        TOLERANCE);  // starts on the near plane
            const Vec3 toWorld = world - ray.origin;
            // The direction has length 1, so this is the point's distance from the ray. The
            // tolerance is wider because rounding grows with depth, up to 100 here.
            EXPECT_NEAR(glm::length(glm::cross(toWorld, ray.direction)), 0, 1e-2f);  // passes through it
            // The line also runs backwards, so the point must lie ahead of the origin.
            EXPECT_GT(glm::dot(toWorld, ray.direction), 0);
        }
    }
}

TEST_F(CameraTest, MainCameraPrefersTheTagThenTheFirstEnabled) {
    EXPECT_EQ(Camera::Main(world), nullptr);
    auto& first = Object("First").Add<Camera>();
    auto& taggedObject = Object("Tagged");
    taggedObject.SetTag(Camera::MAIN_CAMERA_TAG);
    auto& tagged = taggedObject.Add<Camera>();
    // The tag wins although the other camera was added first.
    EXPECT_EQ(Camera::Main(world), &tagged);

    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), &first);
    first.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(world), nullptr);

    // Now the component is enabled but its object is inactive, which must rule the camera out just
    // the same.
    taggedObject.SetActive(false);
    tagged.SetEnabled(true);
    first.Object().SetActive(true);
    EXPECT_EQ(Camera::Main(world), &first);
    taggedObject.SetActive(true);
    EXPECT_EQ(Camera::Main(world), &tagged);

    world.Destroy(taggedObject);
    // The search is repeated a frame after Destroy, when the tagged camera must no longer be
    // found.
    Frames(1);
    EXPECT_EQ(Camera::Main(world), &first);
}

}  // namespace
