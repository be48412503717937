/*
 * Tests two things that concern the camera: the preview flight to a viewpoint and back, and signs
 * that turn to face the camera. The preview tests step through time and compare the rig's pose,
 * the follow component and the journal of input events at chosen moments. The sign tests place a
 * camera, run a frame and compare the axes of the sign.
 */
#include "ui/world/CameraController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "framework/effects/ObjectFollow.h"
#include "tests/support/TestWorld.h"
#include "tests/ui/world/BusJournal.h"
#include "ui/world/Billboard.h"
#include "ui/world/CanvasFaceTest.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr float TOLERANCE = 1e-3f;

void ExpectNear(const engine::Vec3& actual, const engine::Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, TOLERANCE);
    EXPECT_NEAR(actual.y, expected.y, TOLERANCE);
    EXPECT_NEAR(actual.z, expected.z, TOLERANCE);
}

// A camera rig that follows a player, a viewpoint of the level, and a journal of the input events.
class CameraControllerTest : public testing_support::TestWorld {
protected:
    static constexpr engine::Vec3 FOLLOW_OFFSET{0, 10, -8};
    static constexpr engine::Vec3 VIEWPOINT{20, 6, 4};

    engine::SceneObject* player = nullptr;
    engine::SceneObject* viewpoint = nullptr;
    framework::ObjectFollow* follow = nullptr;
    CameraController* camera = nullptr;
    test_support::BusJournal* journal = nullptr;

    void SetUp() override {
        player = &Object("Player");
        viewpoint = &Object("Viewpoint");
        viewpoint->Node().SetPosition(VIEWPOINT);
        viewpoint->Node().SetEuler({30, 270, 0});
        engine::SceneObject& rig = Object("CameraRig");
        // The rig is activated only after the follow has its target and offset and both components
        // are present, because the camera controller looks up the follow on its own object.
        rig.SetActive(false);
        follow = &rig.Add<framework::ObjectFollow>();
        follow->target = player;
        follow->offset = FOLLOW_OFFSET;
        follow->followRotation = false;
        rig.Node().SetEuler({45, 0, 0});
        camera = &rig.Add<CameraController>();
        rig.SetActive(true);
        journal = &Object("Journal").Add<test_support::BusJournal>();
        // The journal already listens when this frame runs. The frame also lets the follow carry
        // the rig to the player's position plus the offset, which the tests take as their starting
        // pose.
        Frames(1);
    }

    engine::SceneNode& Rig() const { return camera->Node(); }
};

TEST_F(CameraControllerTest, FindsTheFollowOnItsObjectAndIsTheScenesPreviewCamera) {
    EXPECT_EQ(camera->objectFollow.Get(), follow);
    EXPECT_EQ(ICameraPreview::Find(), camera);
    ExpectNear(Rig().Position(), FOLLOW_OFFSET);
}

TEST_F(CameraControllerTest, InputAndFollowingGoOffAtTheCallNotAfterTheStartDelay) {
    // After the viewpoint come the hold time (0.9 s), the time of one flight (1.25 s) and the
    // delay before the first flight (0.5 s).
    camera->PreviewPosition(viewpoint->Node(), 0.9f, 1.25f, 0.5f);

    EXPECT_FALSE(follow->IsEnabled());
    EXPECT_THAT(journal->Events(), ElementsAre("InputStopped", "InputPanelToggled(false)"));
    // If the follow were still on, the rig would move to (5, 10, -3). After 0.45 s the delay of
    // 0.5 s is not over either, so the rig must not have moved at all.
    player->Node().SetPosition({5, 0, 5});
    Seconds(0.45f);
    // Still waiting for its start: neither following the player nor moving yet.
    ExpectNear(Rig().Position(), FOLLOW_OFFSET);
}

TEST_F(CameraControllerTest, GlidesToTheViewpointHoldsAndReturnsToThePoseOfTheCall) {
    const engine::Quat startRotation = Rig().Rotation();
    camera->PreviewPosition(viewpoint->Node(), 0.9f, 1.25f, 0.5f);

    // The flight ends at 1.75 s, and the check comes at 1.8 s to leave room for whole frames.
    Seconds(0.5f + 1.25f + 0.05f);
    ExpectNear(Rig().Position(), VIEWPOINT);
    EXPECT_LT(engine::rotation::Angle(Rig().Rotation(), viewpoint->Node().Rotation()), 0.01f);
    // Now at 2.6 s, just before the hold ends at 2.65 s: the rig still rests at the viewpoint, and
    // input and following are still off.
    Seconds(0.8f);
    ExpectNear(Rig().Position(), VIEWPOINT);
    EXPECT_EQ(journal->Count("InputPanelToggled(true)"), 0);
    EXPECT_FALSE(follow->IsEnabled());

    // Now at 3.95 s, just past the end at 3.9 s. Input and following may come back only together
    // with the starting pose.
    Seconds(1.35f);
    ExpectNear(Rig().Position(), FOLLOW_OFFSET);
    EXPECT_LT(engine::rotation::Angle(Rig().Rotation(), startRotation), 0.01f);
    EXPECT_TRUE(follow->IsEnabled());
    ASSERT_EQ(journal->Count("InputPanelToggled(true)"), 1);
    // 0.5 + 1.25 + 0.9 + 1.25 seconds after the call.
    EXPECT_NEAR(journal->entries.back().time, 3.9f + FRAME, 2 * FRAME);
    // Waits on to make sure that the switch back on is not repeated.
    Seconds(2);
    EXPECT_EQ(journal->Count("InputPanelToggled(true)"), 1);
}

TEST_F(CameraControllerTest, OverlappingPreviewsEachSwitchInputBackOnOnce) {
    // Without a delay a preview lasts 1.25 + 0.9 + 1.25 = 3.4 s. The first one ends at 3.4 s and
    // the second, started at 1 s, at 4.4 s; the checks are made at 3.6 s and 4.8 s.
    camera->PreviewPosition(viewpoint->Node(), 0.9f, 1.25f, 0);
    Seconds(1);
    camera->PreviewPosition(viewpoint->Node(), 0.9f, 1.25f, 0);
    EXPECT_EQ(journal->Count("InputPanelToggled(false)"), 2);

    Seconds(2.6f);
    EXPECT_EQ(journal->Count("InputPanelToggled(true)"), 1);
    // The first preview to end switches the follow on again, although the second one is still
    // under way.
    EXPECT_TRUE(follow->IsEnabled());
    Seconds(1.2f);
    EXPECT_EQ(journal->Count("InputPanelToggled(true)"), 2);
    EXPECT_TRUE(follow->IsEnabled());
}

// A camera above and behind the origin, and a billboard at the origin.
class BillboardTest : public testing_support::TestWorld {
protected:
    static constexpr engine::Vec3 CAMERA{0, 5, 10};

    // Works for both sign classes because they share the names of their two flags. The flags are
    // set before the frame in which the sign turns.
    template <class Facing>
    Facing& Make(bool ignoreY, bool revertForward) {
        Object("Camera").Add<engine::Camera>().Node().SetPosition(CAMERA);
        auto& facing = Object("Sign").Add<Facing>();
        facing._ignoreY = ignoreY;
        facing._revertForward = revertForward;
        Frames(1);
        return facing;
    }
};

struct FacingCase {
    bool ignoreY;
    bool revertForward;
    engine::Vec3 forward;
};

class BillboardCases : public BillboardTest, public testing::WithParamInterface<FacingCase> {};

TEST_P(BillboardCases, TurnsItsForwardAxisTowardsOrAwayFromTheCamera) {
    const FacingCase& c = GetParam();
    // Both signs are made before the loop body runs, each with a camera of its own. The cameras
    // stand at the same point, so the expected direction does not depend on which one a sign uses.
    for (engine::SceneNode* node : {&Make<Billboard>(c.ignoreY, c.revertForward).Node(),
                                    &Make<CanvasFaceTest>(c.ignoreY, c.revertForward).Node()}) {
        ExpectNear(node->Forward(), c.forward);
        if (c.ignoreY) {
            ExpectNear(node->Up(), {0, 1, 0});
        }
    }
}

// The sign stands at the origin, so the direction to the camera is the camera's position scaled to
// length 1. With the height ignored, (0, 5, 10) becomes (0, 0, 1).
const engine::Vec3 TOWARDS = glm::normalize(engine::Vec3(0, 5, 10));

INSTANTIATE_TEST_SUITE_P(Facing, BillboardCases,
                         testing::Values(FacingCase{false, false, TOWARDS}, FacingCase{false, true, -TOWARDS},
                                         FacingCase{true, false, {0, 0, 1}},
                                         FacingCase{true, true, {0, 0, -1}}));

TEST_F(BillboardTest, UprightWithIgnoreYWhateverTheCameraHeight) {
    Billboard& sign = Make<Billboard>(true, false);
    // The camera is below, near and far above the sign, yet (4, height, 4) flattens to the same
    // diagonal (1, 0, 1) every time.
    for (const float height : {-30.0f, 0.5f, 200.0f}) {
        sign.targetCamera->Node().SetPosition({4, height, 4});
        Frames(1);
        ExpectNear(sign.Node().Up(), {0, 1, 0});
        ExpectNear(sign.Node().Forward(), glm::normalize(engine::Vec3(1, 0, 1)));
    }
}

}  // namespace
}  // namespace game
