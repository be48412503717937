/*
 * Compares where UiRect elements land on the screen with rectangles worked out by hand, for
 * overlay, camera-space and world-space canvases. The tests build a canvas and a tree of
 * rectangles through the fixture, change a size, a node, a scale or the display, and read the
 * result straight away without running a frame in between. Screen values are pixels with the
 * origin at the bottom left and y pointing up, on a 1000 x 2000 display unless a test sets
 * DisplaySize. Positions and sizes given to the rectangles are canvas units, which the canvas
 * scale factor turns into pixels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/RegisterCameraComponents.h"
#include "engine/level/types/TypeRegistry.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/ui/RegisterUiComponents.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Rect;
using engine::UiRect;
using engine::Vec2;
using engine::Vec3;
using testing_support::ExpectRectNear;

// Adds nothing to the fixture but a suite name. MakeRect takes a name, the parent node, both
// anchors, the pivot, the anchored position and the size delta, in that order; four of these are
// plain pairs in a row, so a swap still compiles.
class UiRectLayout : public testing_support::UiFixture {};

TEST_F(UiRectLayout, AnchorsAndPivotsInsideTheCanvas) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect screen;
    };
    // The size is the anchored span of the parent plus sizeDelta, and the pivot lands on the
    // anchor point plus anchoredPosition. For "full stretch with margins" that gives 1000 - 20 by
    // 2000 - 40, centred, so the lower left corner is at (10, 20). For "middle half, moved" the
    // span is 500 x 1000 from (250, 500), and the move of 5 puts it at (255, 505).
    const Case cases[] = {
        {"centred point",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {{450, 975}, {100, 50}}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {{10, 20}, {100, 50}}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {{890, 1930}, {100, 50}}},
        {"pivot off the anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 1},
         {0, 0},
         {100, 50},
         {{500, 950}, {100, 50}}},
        {"full stretch with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {{10, 20}, {980, 1960}}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, {{0, 1900}, {1000, 100}}},
        {"middle half, moved",
         {0.25f, 0.25f},
         {0.75f, 0.75f},
         {0, 0},
         {5, 5},
         {0, 0},
         {{255, 505}, {500, 1000}}},
    };
    auto& canvas = MakeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiRect& rect = MakeRect(c.name, canvas.Node(), c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition,
                                c.sizeDelta);
        ExpectRectNear(rect.ScreenRect(), c.screen);
        // LayoutRect is measured from the rectangle's own pivot, not from the screen: a 100 x 50
        // box with a centred pivot starts at (-50, -25). Comparing it with the screen size works
        // here because the canvas has no scaling.
        ExpectRectNear(rect.LayoutRect(), {-c.pivot * c.screen.size, c.screen.size});
        EXPECT_EQ(rect.AnchoredPosition(), c.anchoredPosition);
        EXPECT_TRUE(rect.ContainsScreenPoint(c.screen.Center()));
        // One pixel diagonally outside the lower left corner is enough to miss.
        EXPECT_FALSE(rect.ContainsScreenPoint(c.screen.min - Vec2(1, 1)));
    }
}

TEST_F(UiRectLayout, NestedRectanglesUnderAScaledCanvas) {
    auto& canvas = MakeCanvas();
    canvas.SetScaleFactor(2);  // 500 x 1000 canvas units on the 1000 x 2000 pixel display
    auto& canvasRect = *canvas.Object().Get<UiRect>();
    EXPECT_EQ(canvasRect.Size(), Vec2(500, 1000));
    EXPECT_EQ(canvasRect.SizeDelta(), Vec2(500, 1000));

    // In pixels, the panel's 200 x 150 units at (100, 200) double to 400 x 300 at (200, 400). The
    // inset loses 10 units, or 20 pixels, on each side. The badge is pinned by its lower right
    // corner to that of the inset, so its left edge is at 220 + 360 - 50 = 530.
    auto& panel = MakeRect("Panel", canvas.Node(), {0, 0}, {0, 0}, {0, 0}, {100, 200}, {200, 150});
    auto& inset = MakeRect("Inset", panel.Node(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    auto& badge = MakeRect("Badge", inset.Node(), {1, 0}, {1, 0}, {1, 0}, {0, 0}, {25, 25});

    ExpectRectNear(panel.ScreenRect(), {{200, 400}, {400, 300}});
    ExpectRectNear(inset.ScreenRect(), {{220, 420}, {360, 260}});
    ExpectRectNear(badge.ScreenRect(), {{530, 420}, {50, 50}});
    EXPECT_EQ(inset.Size(), Vec2(180, 130));

    // Growing a parent moves and stretches what hangs on it; anchored positions stay.
    panel.SetSizeDelta({300, 150});
    // The panel is now 600 pixels wide, so the inset grows to 560 and its right edge moves to 780,
    // which takes the badge to 730.
    ExpectRectNear(inset.ScreenRect(), {{220, 420}, {560, 260}});
    ExpectRectNear(badge.ScreenRect(), {{730, 420}, {50, 50}});
    EXPECT_EQ(badge.AnchoredPosition(), Vec2(0, 0));

    // A parent scaled to nothing hides its children from the pointer.
    panel.Node().SetLocalScale({0, 0, 0});
    // With a zero scale the badge collapses to a point, and even that point must not count as a
    // hit.
    EXPECT_FALSE(badge.ContainsScreenPoint(badge.ScreenRect().Center()));
    EXPECT_FALSE(panel.ContainsScreenPoint({200, 400}));
    panel.Node().SetLocalScale({1, 1, 1});
    // Bringing the scale back is enough to restore hit-testing: (750, 440) lies inside the badge's
    // 50 pixel square at (730, 420).
    EXPECT_TRUE(badge.ContainsScreenPoint({750, 440}));
}

TEST_F(UiRectLayout, ScalesAroundThePivot) {
    auto& canvas = MakeCanvas();
    auto& box = MakeRect("Box", canvas.Node(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100});
    // The pivot is the lower left corner, so that corner stays at (100, 100) while the width
    // halves to 100 and the height doubles to 200.
    box.Node().SetLocalScale({0.5f, 2, 1});
    ExpectRectNear(box.ScreenRect(), {{100, 100}, {100, 200}});
}

TEST_F(UiRectLayout, ElementsPinnedToACornerFollowADisplayResize) {
    auto& canvas = MakeCanvas();
    auto& corner = MakeRect("Corner", canvas.Node(), {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100});
    ExpectRectNear(corner.ScreenRect(), {{900, 1900}, {100, 100}});
    // Only the display size changes here. The next read has to notice it by itself and give 600 -
    // 100 and 800 - 100 for the lower left corner.
    engine::DisplaySize::Of(world) = {600, 800};
    ExpectRectNear(corner.ScreenRect(), {{500, 700}, {100, 100}});
}

TEST_F(UiRectLayout, CanvasScaleFromAReferenceResolution) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    // A match of 0 takes the width ratio, 1 the height ratio, and values between blend them as
    // powers, not as a plain average. For 2160 x 1920 the ratios are 2 and 1, so a match of 0.5
    // gives the square root of 2, where an average would give 1.5.
    const Case cases[] = {
        {540, 960, 0, 0.5f},       {540, 960, 1, 0.5f}, {1080, 1080, 0, 1}, {1080, 1080, 1, 0.5625f},
        {1080, 1080, 0.5f, 0.75f}, {2160, 1920, 0, 2},  {2160, 1920, 1, 1}, {2160, 1920, 0.5f, 1.41421f},
    };
    auto& canvas = MakeCanvas();
    canvas.SetScaleWithScreen({1080, 1920}, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        engine::DisplaySize::Of(world) = {c.width, c.height};
        canvas.SetScaleWithScreen({1080, 1920}, c.match);
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
        const Vec2 size = canvas.Object().Get<UiRect>()->Size();
        // The canvas keeps covering the whole display, so its size in units is pixels divided by
        // scale: 540 / 0.5 = 1080.
        EXPECT_NEAR(size.x, static_cast<float>(c.width) / c.scale, 1e-2f);
        EXPECT_NEAR(size.y, static_cast<float>(c.height) / c.scale, 1e-2f);
    }
    // Setting a fixed factor also ends the scaling with the screen, so the last reference
    // resolution no longer has a say.
    canvas.SetScaleFactor(1.5f);
    EXPECT_FALSE(canvas.ScalesWithScreen());
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.5f);
}

TEST_F(UiRectLayout, MovingTheNodeDirectlyBecomesTheAnchoredPosition) {
    auto& canvas = MakeCanvas();
    // The anchor is the canvas's lower left corner, which lies at (-500, -1000) from its centre.
    // Adding the anchored position of (100, 100) gives the local position (-400, -900).
    auto& box = MakeRect("Box", canvas.Node(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50});
    // The node sits at the pivot relative to the canvas centre (the parent's pivot).
    EXPECT_EQ(Vec2(box.Node().LocalPosition()), Vec2(-400, -900));

    box.Node().SetLocalPosition({-390, -880, 0});  // as a tween of the local position would
    // The node moved by (10, 20), and the anchored position must take up the same difference. If
    // the layout wrote the old value back instead, direct moves of the node would be lost.
    EXPECT_EQ(box.AnchoredPosition(), Vec2(110, 120));
    ExpectRectNear(box.ScreenRect(), {{85, 95}, {50, 50}});
    box.SetAnchoredPosition({0, 0});
    EXPECT_EQ(Vec2(box.Node().LocalPosition()), Vec2(-500, -1000));
}

TEST_F(UiRectLayout, ACopyIsLaidOutAsItJoinsTheScene) {
    engine::types::TypeRegistry registry;  // copying needs the registered component types
    engine::RegisterCameraComponents(registry);
    engine::RegisterUiComponents(registry);
    engine::RegisterRenderComponents(registry);  // the shapes images take
    // The world needs the component types before Instantiate is called below.
    registry.AddComponentTypesTo(world);
    auto& canvas = MakeCanvas();
    auto& original = world.CreateTemplateObject("Marker");
    original.Add<UiRect>();
    auto& copyRect = *world.Instantiate(original, &canvas.Node()).Get<UiRect>();
    copyRect.Node().SetLocalPosition({30, 40, 0});  // moved before anything read its layout
    EXPECT_EQ(copyRect.AnchoredPosition(), Vec2(30, 40));
    // The copy's rectangle was never configured, so this also pins the defaults: 100 x 100 units,
    // centred on the canvas centre plus the move, which is (530, 1040).
    ExpectRectNear(copyRect.ScreenRect(), {{480, 990}, {100, 100}});
}

TEST_F(UiRectLayout, ScreenPositionRoundTrip) {
    auto& canvas = MakeCanvas();
    canvas.SetScaleFactor(0.5f);
    // The stretched, shifted and doubled panel makes SetScreenPosition undo a parent scale and an
    // offset as well as the canvas scale. The marker's off-centre anchor and corner pivot would
    // expose a conversion that assumes centred ones.
    auto& panel = MakeRect("Panel", canvas.Node(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {30, -40}, {-100, -100});
    panel.Node().SetLocalScale({2, 2, 1});
    auto& marker = MakeRect("Marker", panel.Node(), {0.2f, 0.7f}, {0.2f, 0.7f}, {0, 1}, {0, 0}, {10, 10});
    for (const Vec2 point : {Vec2(0, 0), Vec2(500, 1000), Vec2(123.5f, 1777)}) {
        marker.SetScreenPosition(point);
        EXPECT_NEAR(marker.ScreenPosition().x, point.x, 1e-2f);
        EXPECT_NEAR(marker.ScreenPosition().y, point.y, 1e-2f);
    }
}

TEST_F(UiRectLayout, CameraSpaceCanvasShowsLikeAnOverlay) {
    auto& cameraObject = Object("Camera");
    // The camera is moved and turned so that a camera-space canvas which ignored its pose would
    // not line up with the overlay.
    cameraObject.Node().SetPosition({3, 4, -5});
    cameraObject.Node().SetEuler({10, 20, 0});
    auto& camera = cameraObject.Add<engine::Camera>();
    auto& overlay = MakeCanvas("Overlay");
    auto& spatial = MakeCanvas("Spatial");
    spatial.SetRenderMode(engine::CanvasRenderMode::CameraSpace);
    spatial.SetWorldCamera(&camera);
    spatial.SetPlaneDistance(10);
    for (engine::Canvas* canvas : {&overlay, &spatial}) {
        canvas->SetScaleFactor(2);
    }
    auto& flat = MakeRect("Flat", overlay.Node(), {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 60});
    auto& shown = MakeRect("Shown", spatial.Node(), {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 60});
    EXPECT_EQ(spatial.EventCamera(), &camera);
    EXPECT_EQ(overlay.EventCamera(), nullptr);
    // The wider tolerance allows for rounding on the way through the camera's projection.
    ExpectRectNear(shown.ScreenRect(), flat.ScreenRect(), 0.05f);
    // Checks the overlay against fixed numbers too, so that both canvases cannot agree on a wrong
    // place. The top left corner is at (40, 2000 - 60), and a height of 120 puts the lower edge at
    // 1820.
    ExpectRectNear(flat.ScreenRect(), {{40, 1820}, {200, 120}});
    EXPECT_TRUE(shown.ContainsScreenPoint({100, 1900}));
    EXPECT_FALSE(shown.ContainsScreenPoint({100, 1700}));

    shown.SetScreenPosition({500, 1000});
    EXPECT_NEAR(shown.ScreenPosition().x, 500, 0.05f);
    EXPECT_NEAR(shown.ScreenPosition().y, 1000, 0.05f);
}

TEST_F(UiRectLayout, WorldSpaceCanvasIsSeenThroughTheMainCamera) {
    auto& cameraObject = Object("Camera");
    auto& camera = cameraObject.Add<engine::Camera>();
    camera.SetFieldOfView(90);
    auto& canvas = MakeCanvas("Sign");
    canvas.SetRenderMode(engine::CanvasRenderMode::WorldSpace);
    canvas.Node().SetPosition({2, 1, 10});
    canvas.Node().SetLocalScale({0.01f, 0.01f, 0.01f});
    auto& canvasRect = *canvas.Object().Get<UiRect>();
    auto& badge = MakeBox("Badge", canvas.Node(), {50, 0}, {20, 20});
    // The canvas stays where its node was put; laying out what it holds does not move it.
    EXPECT_EQ(canvas.Node().Position(), Vec3(2, 1, 10));
    // With no parent rectangle, the anchored position of a world-space canvas is simply the x and
    // y of its node.
    EXPECT_EQ(canvasRect.AnchoredPosition(), Vec2(2, 1));
    canvasRect.SetSizeDelta({200, 100});
    // At depth 10 the 1000 x 2000 pixel view spans 10 x 20 world units: 100 pixels per unit.
    ExpectRectNear(canvasRect.ScreenRect(), {{600, 1050}, {200, 100}}, 0.05f);
    // The canvas centre shows at (500 + 200, 1000 + 100). One canvas unit is 0.01 world units, so
    // one pixel here, and the badge's centre lies 50 pixels further right, at (750, 1100).
    ExpectRectNear(badge.ScreenRect(), {{740, 1090}, {20, 20}}, 0.05f);
    // No world camera was set on this canvas, so it has to find the camera by itself.
    EXPECT_EQ(canvas.EventCamera(), &camera);

    canvas.Node().SetPosition({0, 0, -10});  // behind the camera: nothing to touch
    // A point straight behind the camera still projects to the middle of the screen if depth is
    // ignored, so this is the pixel where a missing depth check would report a hit.
    EXPECT_FALSE(canvasRect.ContainsScreenPoint({500, 1000}));
}

// What world-anchored popups and the on-screen stick compute from the camera and the canvas: a world
// point's canvas position relative to the canvas centre, and a touch measured against a rectangle.
TEST_F(UiRectLayout, WorldPointsAndTouchesInCanvasUnits) {
    engine::DisplaySize::Of(world) = {540, 960};
    auto& camera = Object("Camera").Add<engine::Camera>();
    camera.Node().SetPosition({1, 2, 3});
    for (const auto mode : {engine::CanvasRenderMode::Overlay, engine::CanvasRenderMode::CameraSpace}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto& canvas = MakeCanvas();
        canvas.SetRenderMode(mode);
        canvas.SetWorldCamera(&camera);
        canvas.SetPlaneDistance(10);
        canvas.SetScaleWithScreen({1080, 1920}, 0.5f);  // 1080 x 1920 units on 540 x 960 pixels
        const UiRect& canvasRect = *canvas.Object().Get<UiRect>();
        // Turns pixels into a fraction of the view, then into canvas units, and moves the origin
        // from the corner to the centre. Pixel (54, 96) becomes (108, 192) units and then (-432,
        // -768).
        const auto canvasPosition = [&](const Vec3& worldPoint) {
            const Vec3 screen = camera.WorldToScreenPoint(worldPoint);
            const Vec2 size = canvasRect.LayoutRect().size;
            const Vec2 pixels(static_cast<float>(camera.PixelWidth()),
                              static_cast<float>(camera.PixelHeight()));
            return Vec2(screen) * (size / pixels) - canvasRect.SizeDelta() * 0.5f;
        };
        auto& popup = MakeBox("Popup", canvas.Node(), {0, 0}, {80, 40});
        const std::pair<Vec2, Vec2> points[] = {
            {{270, 480}, {0, 0}}, {{0, 0}, {-540, -960}}, {{54, 96}, {-432, -768}}};
        for (const auto& [pixel, expected] : points) {
            // The depth of 25 differs from the plane distance of 10 on purpose: the popup must
            // cover the world point's pixel, not share its depth.
            const Vec3 worldPoint = camera.ScreenToWorldPoint(pixel, 25);
            const Vec2 position = canvasPosition(worldPoint);
            EXPECT_NEAR(position.x, expected.x, 0.05f);
            EXPECT_NEAR(position.y, expected.y, 0.05f);
            popup.SetAnchoredPosition(position);
            EXPECT_NEAR(popup.ScreenPosition().x, pixel.x, 0.05f);
            EXPECT_NEAR(popup.ScreenPosition().y, pixel.y, 0.05f);
        }

        auto& background =
            MakeRect("Background", canvas.Node(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 300}, {200, 200});
        // Places the rectangle first, because the next line reads the node's position directly
        // instead of asking the UiRect.
        background.Place();
        const Vec3 centreWorld = background.Node().Position();
        // Without an event camera the canvas's world positions are already pixels; otherwise the
        // centre must be projected. Both give (100, 150), half of (200, 300) units.
        const Vec2 centre = canvas.EventCamera() != nullptr ? Vec2(camera.WorldToScreenPoint(centreWorld))
                                                            : Vec2(centreWorld);
        EXPECT_NEAR(centre.x, 100, 0.05f);
        EXPECT_NEAR(centre.y, 150, 0.05f);
        const Vec2 radius = background.Size() / 2.0f;
        const Rect shown = background.ScreenRect();
        for (const auto& [touch, input] : {std::pair{Vec2(shown.Max().x, shown.Center().y), Vec2(1, 0)},
                                           std::pair{Vec2(shown.Center().x, shown.min.y), Vec2(0, -1)}}) {
            // The radius is in canvas units and the touch in pixels, hence the scale factor: 100
            // units at 0.5 are 50 pixels, so a touch on the right edge, 50 pixels out, measures
            // exactly 1.
            const Vec2 measured = (touch - centre) / (radius * canvas.ScaleFactor());
            EXPECT_NEAR(measured.x, input.x, 1e-3f);
            EXPECT_NEAR(measured.y, input.y, 1e-3f);
        }
        canvas.Object().SetActive(false);
    }
}

}  // namespace
