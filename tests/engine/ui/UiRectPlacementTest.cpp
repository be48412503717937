#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/camera/Camera.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Rect;
using engine::UiRect;
using engine::Vec2;
using engine::Vec3;

// A popup three rectangles below its canvas (panel, box, popup), with a second box beside the first
// to move it to, on an overlay canvas or on one that follows the camera.
struct Chain {
    engine::World* world = nullptr;
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    UiRect* panel = nullptr;
    UiRect* box = nullptr;
    UiRect* otherBox = nullptr;
    UiRect* popup = nullptr;
};

// What the readers of a placement see: the node's world position right after the popup moved (what
// world popups leave for drawing), its corners on the screen (drawing and hit-testing) and its layout.
struct Seen {
    Vec3 position;
    std::array<Vec2, 4> corners;
    Rect layout;
    bool coversItsCentre = false;
};

struct PlacementCase {
    const char* name;
    std::function<void(Chain&)> change;
};

class UiRectPlacement : public testing_support::UiFixture, public testing::WithParamInterface<PlacementCase> {
protected:
    engine::Camera* camera = nullptr;

    void SetUp() override {
        camera = &Object("Camera").Add<engine::Camera>();
        camera->Node().SetPosition({1, 2, -3});
        camera->Node().SetEuler({10, 20, 0});
    }

    Chain Build(engine::CanvasRenderMode mode) {
        Chain chain{&world, camera};
        chain.canvas = &MakeCanvas();
        chain.canvas->SetRenderMode(mode);
        chain.canvas->SetWorldCamera(camera);
        chain.canvas->SetPlaneDistance(10);
        chain.canvas->SetScaleFactor(2);
        chain.panel =
            &MakeRect("Panel", chain.canvas->Node(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {20, -30}, {-100, -200});
        chain.box = &MakeRect("Box", chain.panel->Node(), {0, 1}, {0.5f, 1}, {0, 1}, {10, -10}, {0, 200});
        chain.otherBox = &MakeBox("Other box", chain.panel->Node(), {-60, 80}, {120, 90});
        chain.popup =
            &MakeRect("Popup", chain.box->Node(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {40, 30});
        return chain;
    }

    // Every rectangle from the canvas down placed in turn, each after its parent: what placing the
    // popup did while nothing above it was kept.
    static void PlaceFromTheTop(const UiRect& rect) {
        if (const UiRect* parent = rect.ParentRect()) {
            PlaceFromTheTop(*parent);
        }
        rect.Place();
    }

    static Seen Look(const UiRect& popup) {
        Seen seen{popup.Node().Position(), popup.ScreenCorners(), popup.LayoutRect()};
        seen.coversItsCentre = popup.ContainsScreenPoint((seen.corners[0] + seen.corners[2]) * 0.5f);
        return seen;
    }

    static void ExpectSame(const Seen& actual, const Seen& expected) {
        constexpr float TOLERANCE = 1e-3f;
        EXPECT_NEAR(actual.position.x, expected.position.x, TOLERANCE);
        EXPECT_NEAR(actual.position.y, expected.position.y, TOLERANCE);
        EXPECT_NEAR(actual.position.z, expected.position.z, TOLERANCE);
        for (std::size_t i = 0; i < actual.corners.size(); ++i) {
            EXPECT_NEAR(actual.corners[i].x, expected.corners[i].x, TOLERANCE) << "corner " << i;
            EXPECT_NEAR(actual.corners[i].y, expected.corners[i].y, TOLERANCE) << "corner " << i;
        }
        testing_support::ExpectRectNear(actual.layout, expected.layout, TOLERANCE);
        EXPECT_EQ(actual.coversItsCentre, expected.coversItsCentre);
    }
};

// A popup moved after something above it changed is where placing every rectangle above it again
// puts it.
TEST_P(UiRectPlacement, AfterAChangeAboveThePopupIsWhereAFullPlacementPutsIt) {
    for (const auto mode : {engine::CanvasRenderMode::Overlay, engine::CanvasRenderMode::CameraSpace}) {
        SCOPED_TRACE(mode == engine::CanvasRenderMode::Overlay ? "overlay" : "camera space");
        Chain chain = Build(mode);
        chain.popup->SetAnchoredPosition({5, 5});
        const Seen before = Look(*chain.popup);

        GetParam().change(chain);
        chain.popup->SetAnchoredPosition({7, 9});
        const Seen kept = Look(*chain.popup);
        PlaceFromTheTop(*chain.popup);
        const Seen fresh = Look(*chain.popup);

        ExpectSame(kept, fresh);
        EXPECT_NE(kept.position, before.position);  // the change and the move did reach the popup
        engine::DisplaySize::Of(world) = {1000, 2000};
        world.Destroy(chain.canvas->Object());
        Frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UiRectPlacement,
    testing::Values(PlacementCase{"NothingAbove", [](Chain&) {}},
                    PlacementCase{"ParentMoved",
                                  [](Chain& c) {
                                      c.box->SetAnchoredPosition({35, -50});
                                  }},
                    PlacementCase{"GrandparentResized",
                                  [](Chain& c) {
                                      c.panel->SetSizeDelta({-300, -50});
                                  }},
                    PlacementCase{"ParentAnchorsChanged",
                                  [](Chain& c) {
                                      c.box->SetAnchors({0.25f, 0}, {1, 0.75f});
                                  }},
                    // As a tween of the local position moves it.
                    PlacementCase{"GrandparentNodeMovedDirectly",
                                  [](Chain& c) {
                                      c.panel->Node().SetLocalPosition({-45, 60, 0});
                                  }},
                    PlacementCase{"CanvasNodeMovedDirectly",
                                  [](Chain& c) {
                                      c.canvas->Node().SetLocalPosition({3, 4, 5});
                                  }},
                    PlacementCase{"Reparented",
                                  [](Chain& c) { c.popup->Node().SetParent(&c.otherBox->Node()); }},
                    // Destroying a node destroys what it holds, so the popup is moved out first.
                    PlacementCase{"NodeDestroyedMidChain",
                                  [](Chain& c) {
                                      c.popup->Node().SetParent(&c.panel->Node(), false);
                                      c.world->Destroy(c.box->Object());
                                      c.world->Tick(1.0f / 60);
                                  }},
                    PlacementCase{"DisplayResized",
                                  [](Chain& c) {
                                      engine::DisplaySize::Of(*c.world) = {800, 1200};
                                  }},
                    PlacementCase{"CanvasScaled", [](Chain& c) { c.canvas->SetScaleFactor(1.25f); }},
                    PlacementCase{"CameraMoved",
                                  [](Chain& c) {
                                      c.camera->Node().Translate({-4, 1, 2});
                                  }}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

}  // namespace
