/*
 * Verifies how a popup turns a world point into a position on the canvas and how it hides by
 * scale. World points are made from chosen pixels with the fixture's camera, so the expected
 * canvas position can be worked out by hand. MakePopup() activates the object last, since the
 * popup takes its camera and its original scale at creation.
 */
#include "ui/world/WorldUIObjectBase.h"

#include <gtest/gtest.h>

#include "tests/ui/world/WorldPopupFixture.h"

namespace game {
namespace {

// The expected position is (pixel - centre) / 0.5 + offset. For pixel {135, 720} and offset {30,
// -40}: x is -135 / 0.5 + 30 = -240 and y is 240 / 0.5 - 40 = 440.
struct PlacementCase {
    engine::Vec2 pixel;
    engine::Vec2 offset;
    engine::Vec2 anchoredPosition;
};

class WorldUIObjectBaseTest : public test::WorldPopupFixture,
                              public testing::WithParamInterface<PlacementCase> {
protected:
    WorldUIObjectBase& MakePopup(const engine::Vec3& scale = {1, 1, 1}) {
        engine::SceneObject& object = PopupObject();
        // The scale must be set before activation, because that is the value the popup later
        // restores.
        object.Node().SetLocalScale(scale);
        auto& popup = object.Add<WorldUIObjectBase>();
        object.SetActive(true);
        return popup;
    }
};

// The canvas is 1080 x 1920 units on 540 x 960 pixels: the screen centre is the canvas centre.
INSTANTIATE_TEST_SUITE_P(Points, WorldUIObjectBaseTest,
                         testing::Values(PlacementCase{{270, 480}, {0, 0}, {0, 0}},
                                         PlacementCase{{0, 0}, {0, 0}, {-540, -960}},
                                         PlacementCase{{540, 960}, {0, 0}, {540, 960}},
                                         PlacementCase{{270, 480}, {30, -40}, {30, -40}},
                                         PlacementCase{{135, 720}, {30, -40}, {-240, 440}}));

TEST_P(WorldUIObjectBaseTest, AWorldPointIsPlacedOnTheCanvasRelativeToItsCentrePlusTheOffset) {
    const PlacementCase& point = GetParam();
    WorldUIObjectBase& popup = MakePopup();
    popup.SetWorldPositionOffset(point.offset);
    const engine::Vec3 world = WorldPointAtPixel(point.pixel);

    const engine::Vec2 computed = popup.GetPosition(world);
    // GetPosition only computes, while SetPosition writes to the rectangle; both have to agree.
    popup.SetPosition(world);

    EXPECT_NEAR(computed.x, point.anchoredPosition.x, 1e-2f);
    EXPECT_NEAR(computed.y, point.anchoredPosition.y, 1e-2f);
    const engine::Vec2 written = popup.Object().Get<engine::UiRect>()->AnchoredPosition();
    EXPECT_NEAR(written.x, computed.x, 1e-4f);
    EXPECT_NEAR(written.y, computed.y, 1e-4f);
}

TEST_F(WorldUIObjectBaseTest, APopupAnchoredAtTheCanvasCentreShowsOverItsWorldPoint) {
    WorldUIObjectBase& popup = MakePopup();
    const engine::Vec2 pixel{400, 100};

    popup.SetPosition(WorldPointAtPixel(pixel));

    // Goes the whole way round, from pixel to world point to canvas and back to a pixel, so an
    // error in the canvas scale would show.
    const engine::Vec2 shown = popup.Object().Get<engine::UiRect>()->ScreenPosition();
    EXPECT_NEAR(shown.x, pixel.x, 1e-2f);
    EXPECT_NEAR(shown.y, pixel.y, 1e-2f);
}

TEST_F(WorldUIObjectBaseTest, APointBehindTheCameraIsPlacedAsWell) {
    WorldUIObjectBase& popup = MakePopup();
    // Negating the point mirrors it through the camera, which stands at the origin, and gives (0,
    // 0, -10).
    const engine::Vec3 behind = -WorldPointAtPixel({270, 480});

    EXPECT_NEAR(popup.GetPosition(behind).x, 0, 1e-2f);
    EXPECT_NEAR(popup.GetPosition(behind).y, 0, 1e-2f);
}

TEST_F(WorldUIObjectBaseTest, ShowingAgainRestoresTheScaleOfCreationNotOne) {
    WorldUIObjectBase& popup = MakePopup({2, 0.5f, 1});

    popup.ToggleSelfScale(false);
    EXPECT_EQ(popup.Node().LocalScale(), engine::Vec3(0, 0, 0));
    // Moves the popup while it is hidden; the position must be kept for when it is shown again.
    popup.SetPosition(WorldPointAtPixel({0, 0}));
    popup.ToggleSelfScale(true);

    EXPECT_EQ(popup.Node().LocalScale(), engine::Vec3(2, 0.5f, 1));
    EXPECT_TRUE(popup.Object().IsActiveInScene());
    EXPECT_NEAR(popup.Object().Get<engine::UiRect>()->AnchoredPosition().x, -540, 1e-2f);
}

TEST_F(WorldUIObjectBaseTest, WithoutAMainCameraAtCreationThePopupSitsAtItsOffsetFromTheCentre) {
    // The camera is off only during creation. It is back on before SetPosition, so the result
    // shows that the popup does not look for it again.
    camera->Object().SetActive(false);
    WorldUIObjectBase& popup = MakePopup();
    popup.SetWorldPositionOffset({5, 6});
    camera->Object().SetActive(true);

    popup.SetPosition(WorldPointAtPixel({0, 0}));

    // With a camera, pixel {0, 0} would have given (-540 + 5, -960 + 6) = (-535, -954).
    EXPECT_EQ(popup.Object().Get<engine::UiRect>()->AnchoredPosition(), engine::Vec2(5, 6));
}

}  // namespace
}  // namespace game
