#include "engine/camera/Camera.h"
#include "engine/math/Quat.h"
#include "engine/scene/SceneNode.h"
#include "framework/effects/CameraShaker.h"
#include "tests/support/DefaultStation.h"

namespace {

// The built-in station: the shaker turns the main camera below the camera rig, so that its steps,
// which restore the resting rotation, leave the rig's follow and preview moves alone.
class DefaultStationCameraShakeTest : public testing_support::DefaultStationWorld {
protected:
    void SetUp() override { LoadStation({}, 2); }
};

TEST_F(DefaultStationCameraShakeTest, AShakeTurnsTheMainCameraBelowTheRigAndEndsAtRest) {
    auto* shaker = world.FindFirstActive<framework::CameraShaker>();
    ASSERT_NE(shaker, nullptr);
    engine::Camera* camera = engine::Camera::Main(world);
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(shaker->targetCamera.Get(), &camera->Object());
    engine::SceneNode* rig = camera->Node().Parent();
    ASSERT_NE(rig, nullptr);
    const engine::Quat viewRotation = camera->Node().Rotation();

    shaker->AddShake(1);
    Frames(10);
    EXPECT_GT(engine::rotation::Angle(camera->Node().Rotation(), viewRotation), 0.5f) << "the view shakes";
    EXPECT_NE(shaker->targetCamera.Get(), &rig->Object()) << "the rig itself is left alone";

    Seconds(2.1f);
    EXPECT_FALSE(shaker->isShaking);
    EXPECT_LT(engine::rotation::Angle(camera->Node().Rotation(), viewRotation), 0.05f);
}

}  // namespace
