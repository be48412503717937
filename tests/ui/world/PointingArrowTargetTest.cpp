/*
 * Checks when a marked place takes an arrow popup from the pool, when that popup shows, and how
 * its image moves. The constructor prepares a pool of two arrows, and Target makes the places
 * under test, each claiming its popup on its first frame. From then on visibility depends on the
 * auto-enable flag, on the target being disabled and on calls to ToggleArrowPopup. The last test
 * samples the image frame by frame to time its bobbing.
 */
#include "ui/world/PointingArrowTarget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/start/RegisterAllComponents.h"
#include "engine/level/types/TypeRegistry.h"
#include "framework/pooling/PoolController.h"
#include "tests/ui/world/WorldPopupFixture.h"

namespace game {
namespace {

constexpr engine::Vec3 LOW{0, -20, 0};
constexpr engine::Vec3 HIGH{0, 20, 0};

// A pool of two bobbing arrow popups on the canvas and a marked place in front of the camera.
class PointingArrowTargetTest : public test::WorldPopupFixture {
protected:
    PointingArrowTargetTest() {
        app::RegisterAllComponents(registry);
        registry.AddComponentTypesTo(world);
        engine::SceneObject& arrowTemplate = world.CreateTemplateObject("ArrowPopup");
        arrowTemplate.Add<engine::UiRect>();
        // The image is a child of the popup, so it can bob in local space while the popup's own
        // rectangle stays on the marked place.
        engine::SceneObject& image = world.CreateObject("Arrow image", &arrowTemplate.Node());
        image.Add<engine::UiRect>();
        auto& popup = arrowTemplate.Add<PointingArrowPopup>();
        popup.arrowImageRt = image.Get<engine::UiRect>();
        popup.arrowTransitionData = {LOW, HIGH, 0.5f};

        engine::SceneObject& poolObject = Object("Pool");
        // Inactive until the item list is filled, so that the creation hooks find the template,
        // amount and parent already set.
        poolObject.SetActive(false);
        pool = &poolObject.Add<framework::PoolController>();
        pool->itemsToPool.resize(static_cast<std::size_t>(framework::PooledObjectType::ArrowPopup) + 1);
        framework::PoolItem& arrows =
            pool->itemsToPool[static_cast<std::size_t>(framework::PooledObjectType::ArrowPopup)];
        arrows.pooledObject = &arrowTemplate;
        arrows.pooledAmount = 2;
        arrows.parent = &canvas->Object();
        poolObject.SetActive(true);
    }

    // Builds the target on an inactive object, so its position and auto-enable flag are set before
    // activation runs any hooks. The popup is still null on return; run a frame before using it.
    PointingArrowTarget& Target(bool isAutoEnabled, const char* name = "Wheel place") {
        engine::SceneObject& object = Object(name);
        object.SetActive(false);
        object.Node().SetPosition(WorldPointAtPixel({270, 480}));
        auto& target = object.Add<PointingArrowTarget>();
        target.ToggleAutoEnabled(isAutoEnabled);
        object.SetActive(true);
        return target;
    }

    // Needs a linked popup, so callers assert that it is not null first.
    static bool Shown(const PointingArrowTarget& target) { return target.linkedPopup->Object().IsActive(); }

    engine::types::TypeRegistry registry;
    framework::PoolController* pool = nullptr;
};

TEST_F(PointingArrowTargetTest, TakesItsPopupOnItsFirstFrameShownOnlyWhenAutoEnabled) {
    PointingArrowTarget& shown = Target(true, "Shown");
    PointingArrowTarget& hidden = Target(false, "Hidden");
    hidden.ToggleArrowPopup(true);  // not started yet: nothing to show
    EXPECT_EQ(shown.linkedPopup, nullptr);

    Frames(1);
    ASSERT_NE(shown.linkedPopup, nullptr);
    ASSERT_NE(hidden.linkedPopup, nullptr);
    // Each target must hold its own popup, even the one that starts hidden.
    EXPECT_NE(shown.linkedPopup, hidden.linkedPopup);
    EXPECT_TRUE(Shown(shown));
    EXPECT_FALSE(Shown(hidden));
    const engine::Vec2 position = shown.linkedPopup->Object().Get<engine::UiRect>()->AnchoredPosition();
    // Pixel (270, 480) is the middle of the 540 x 960 display, which is (0, 0) in canvas units.
    EXPECT_NEAR(position.x, 0, 1e-2f);
    EXPECT_NEAR(position.y, 0, 1e-2f);

    hidden.ToggleArrowPopup(true);
    EXPECT_TRUE(Shown(hidden));
}

TEST_F(PointingArrowTargetTest, ADisabledTargetKeepsItsPopupHiddenUntilAskedToShowIt) {
    PointingArrowTarget& target = Target(true);
    Frames(1);
    PointingArrowPopup* popup = target.linkedPopup.Get();

    target.Object().SetActive(false);
    EXPECT_FALSE(popup->Object().IsActive());
    // Auto-enabling counts only on the first frame: enabling the object again leaves the arrow
    // hidden, even after two frames, until ToggleArrowPopup asks for it.
    target.Object().SetActive(true);
    Frames(2);
    EXPECT_FALSE(popup->Object().IsActive());
    target.ToggleArrowPopup(true);
    EXPECT_EQ(target.linkedPopup.Get(), popup);
    EXPECT_TRUE(popup->Object().IsActive());
}

TEST_F(PointingArrowTargetTest, AnExhaustedPoolLeavesThePlaceUnmarked) {
    // A and B use up both pooled arrows, which relies on targets getting their first frame in the
    // order they were made.
    Target(true, "A");
    Target(true, "B");
    PointingArrowTarget& third = Target(true, "C");
    Frames(1);
    EXPECT_EQ(third.linkedPopup, nullptr);
    // Asking for an arrow that was never obtained must do nothing, in the call itself and in the
    // frame after it.
    third.ToggleArrowPopup(true);
    Frames(1);
}

TEST_F(PointingArrowTargetTest, TheArrowImageBobsFromStartToEndAndBackWithoutEnd) {
    PointingArrowTarget& target = Target(true);
    Frames(1);
    const engine::SceneNode& image = target.linkedPopup->arrowImageRt->Node();
    // Timing starts after the frame in which the popup was taken, so the expected times below
    // allow two frames of slack.
    const float start = world.Time();
    // The times at which the image stands at its end position, each period of 1.5 s.
    std::vector<float> highs;
    // At 60 frames a second these 246 frames last 4.1 s, just past the third high at 4.0 s and
    // well before a fourth at 5.5 s.
    for (int frame = 0; frame < 4 * 60 + 6; ++frame) {
        Frames(1);
        if (std::abs(image.LocalPosition().y - HIGH.y) < 1e-3f) {
            highs.push_back(world.Time() - start);
        }
        EXPECT_GE(image.LocalPosition().y, LOW.y - 1e-3f);
        EXPECT_LE(image.LocalPosition().y, HIGH.y + 1e-3f);
    }
    // Exactly three entries also means that the image is at its end position for a single frame
    // per period. The assertion stops the test before the indexing below could run past the list.
    ASSERT_EQ(highs.size(), 3u);
    EXPECT_NEAR(highs[0], 1.0f, 2 * FRAME);
    EXPECT_NEAR(highs[1], 2.5f, 2 * FRAME);
    EXPECT_NEAR(highs[2], 4.0f, 2 * FRAME);
}

}  // namespace
}  // namespace game
