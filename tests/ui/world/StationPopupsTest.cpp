/*
 * Checks the popups in the real station level instead of in a hand-built scene. The fixture loads
 * the level, after which the tests either look up the fuel tank and its linked bar or draw popups
 * from the level's own pool through Take(). Together they show that loaded objects are wired to
 * each other and to the main camera.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/pooling/PoolController.h"
#include "game/areas/FuelTank.h"
#include "tests/support/DefaultStation.h"
#include "ui/world/CarJobPopup.h"
#include "ui/world/FuelTankProgress.h"
#include "ui/world/LockPopup.h"
#include "ui/world/ProgressPopup.h"
#include "ui/world/PurchaseAreaPopup.h"

namespace game {
namespace {

using framework::PooledObjectType;

// The embedded station level with its fuel station bought, started as the game starts it.
class StationPopupsTest : public testing_support::DefaultStationWorld {
protected:
    StationPopupsTest() { LoadStation({testing_support::StationArea::FuelStation}, 3); }

    // Returns null both when the pool has no element left and when the element lacks the requested
    // component, so callers must check the result.
    template <class Popup>
    Popup* Take(PooledObjectType type) {
        engine::SceneObject* element = framework::PoolController::Instance()->GetPooledElement(type);
        return element != nullptr ? element->Get<Popup>() : nullptr;
    }
};

TEST_F(StationPopupsTest, TheFuelTankShowsItsLoadedLevelOnItsBarAndLabel) {
    const FuelTank* tank = world.FindFirstActive<FuelTank>();
    ASSERT_NE(tank, nullptr);
    // The cast also proves which kind of popup the tank was linked to, as a null result fails the
    // next line.
    const auto* bar = dynamic_cast<const ProgressPopup*>(tank->linkedPopup.Get());
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->targetProgress, 0);
    EXPECT_EQ(tank->Object().Get<FuelTankProgress>()->fillText->Content(), "0%");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// Each pooled popup found the main camera when the pool made it: a point on the camera's axis is
// placed at the canvas centre, plus the popup's offset.
TEST_F(StationPopupsTest, EveryPooledPopupFollowsWorldPointsThroughTheMainCamera) {
    // Pixel {540, 960} is taken as the screen centre here, so this display is twice the size of
    // the one in WorldPopupFixture.
    const engine::Vec3 ahead = engine::Camera::Main(world)->ScreenToWorldPoint({540, 960}, 20);
    const WorldUIObjectBase* popups[] = {Take<CarJobPopup>(PooledObjectType::CarJobPopup),
                                         Take<PurchaseAreaPopup>(PooledObjectType::PurchaseAreaPopup),
                                         Take<LockPopup>(PooledObjectType::LockPopup),
                                         Take<ProgressPopup>(PooledObjectType::ProgressPopup)};
    for (const WorldUIObjectBase* popup : popups) {
        ASSERT_NE(popup, nullptr);
        const engine::Vec2 placed = popup->GetPosition(ahead) - popup->worldPositionOffset;
        EXPECT_NEAR(placed.x, 0, 0.05f) << popup->Object().Name();
        EXPECT_NEAR(placed.y, 0, 0.05f) << popup->Object().Name();
        // A popup without a camera would return its bare offset for every point and pass the
        // centre check, so a corner must also land clearly to the left.
        const engine::Vec2 corner =
            popup->GetPosition(engine::Camera::Main(world)->ScreenToWorldPoint({0, 0}, 20));
        EXPECT_LT(corner.x - popup->worldPositionOffset.x, -100) << popup->Object().Name();
    }
}

}  // namespace
}  // namespace game
