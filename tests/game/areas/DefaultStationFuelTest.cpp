/*
 * Plays the fuel round on the built-in station: canisters go from the supply stand into the tank,
 * and a waiting fuel job lets the player take the hose. The fixtures load a station, place the
 * player on an area by writing its node's position and let simulated time run, so that the areas
 * react by themselves. The fuel job's event is triggered by hand, which spares the tests a car
 * that really needs fuel. The second fixture parks a car in every slot to compare the hose's reach
 * with the station's layout.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "framework/events/EventController.h"
#include "game/areas/FillFuelTankArea.h"
#include "game/areas/FuelTank.h"
#include "game/areas/HoseHandle.h"
#include "game/areas/HosePickupArea.h"
#include "game/areas/RefuelArea.h"
#include "game/areas/RegenerativeItemGrabArea.h"
#include "game/cars/CarController.h"
#include "game/cars/CarRefuelJobController.h"
#include "game/cars/CarSequenceController.h"
#include "game/flow/LevelProgressController.h"
#include "game/player/PlayerHoseController.h"
#include "game/player/PlayerStackController.h"
#include "tests/support/DefaultStation.h"
#include "ui/world/FuelTankProgress.h"

namespace game {
namespace {

// The built-in station with its fuel station bought, the player moved from area to area.
class DefaultStationFuelTest : public testing_support::DefaultStationWorld {
protected:
    // A failed assertion here keeps the test body from running, so the tests use both pointers
    // without checking them again.
    void SetUp() override {
        LoadStation({testing_support::StationArea::FuelStation}, 2);
        player = world.FindFirstActive<PlayerStackController>();
        tank = world.FindFirstActive<FuelTank>();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(tank, nullptr);
    }

    // The supply area whose stand holds canisters.
    RegenerativeItemGrabArea* CanisterSupply() const {
        // The search goes by what the stand holds, because wheels are supplied by areas of this
        // same class.
        for (const engine::SceneObject* root : world.RootObjects()) {
            for (RegenerativeItemGrabArea* area : root->GetAllInChildren<RegenerativeItemGrabArea>()) {
                if (area->linkedItemStand != nullptr &&
                    area->linkedItemStand->StandItemType() == StackItemType::FuelCanister) {
                    return area;
                }
            }
        }
        return nullptr;
    }

    // Jumps there without walking; the area notices the player only while the following seconds
    // run.
    void GoTo(const engine::Component& area, float seconds) {
        player->Node().SetPosition(area.Node().Position());
        Seconds(seconds);
    }

    PlayerStackController* player = nullptr;
    FuelTank* tank = nullptr;
};

TEST_F(DefaultStationFuelTest, CanistersFromTheSupplyFillTheTankAndTheHoseServesAWaitingCar) {
    // The empty tank has room for 8 units and the player carries 4 canisters of one unit each, so
    // one trip fills it to 4 / 8, the 50% shown below.
    EXPECT_EQ(tank->GetRemainingJobTicksCount(), 8);
    const RegenerativeItemGrabArea* supply = CanisterSupply();
    ASSERT_NE(supply, nullptr);
    EXPECT_TRUE(supply->linkedItemStand->IsFull());

    GoTo(*supply, 1);
    EXPECT_EQ(player->StackItemCount(), 4);
    GoTo(*world.FindFirstActive<FillFuelTankArea>(), 4.5f);
    EXPECT_EQ(player->StackItemCount(), 0);
    EXPECT_FLOAT_EQ(tank->currentFillValue, 4);
    EXPECT_EQ(tank->Object().Get<FuelTankProgress>()->fillText->Content(), "50%");

    // The job is announced before the player reaches the hose, as it would be with a car already
    // waiting.
    framework::EventController::TriggerEvent(framework::ObservedEventType::FuelJobToggled, true);
    const HosePickupArea* pickup = world.FindFirstActive<HosePickupArea>();
    GoTo(*pickup, 0.5f);
    const auto* holder = player->Object().Get<PlayerHoseController>();
    ASSERT_TRUE(holder->HoldsHose());
    EXPECT_EQ(holder->CurrentFuelTank(), tank);
    // While held, the handle hangs under the player's node and so moves along with it.
    EXPECT_TRUE(pickup->hoseHandle->Node().IsChildOf(player->Node()));

    // Ending the job takes the hose from the player, who has not moved; the half second gives the
    // handle time to get back to its place.
    framework::EventController::TriggerEvent(framework::ObservedEventType::FuelJobToggled, false);
    Seconds(0.5f);
    EXPECT_FALSE(holder->HoldsHose());
    EXPECT_LT(glm::distance(pickup->hoseHandle->Node().Position(), pickup->hoseHandle->InitialPosition()),
              1e-3f);
}

// Every car slot bought and a car parked in each: the player who holds the hose can stand right on
// any car's filler without leaving the hose's reach, which would take the hose away.
class DefaultStationHoseReachTest : public testing_support::DefaultStationWorld {
protected:
    void SetUp() override {
        // A job done already, so that the slots get cars of their own rather than the tutorial car.
        world.Preferences().SetInt(LevelProgressController::WHEEL_JOB_COUNT_PREFS_KEY, 1);
        // The job count above has to be in the store before this call, or the station would start
        // with the tutorial car.
        LoadStation({testing_support::StationArea::FuelStation, testing_support::StationArea::CarSlotOne,
                     testing_support::StationArea::CarSlotTwo},
                    2);
        Seconds(7);  // the last of the three cars parks 6.65 s after the start
    }
};

TEST_F(DefaultStationHoseReachTest, TheHoseReachesTheFillerOfACarInEverySlot) {
    auto* player = world.FindFirstActive<PlayerStackController>();
    const auto* sequence = world.FindFirstActive<CarSequenceController>();
    ASSERT_NE(sequence, nullptr);
    const std::vector<CarRefuelJobController*> jobs =
        sequence->Object().GetAllInChildren<CarRefuelJobController>();
    // The exact count keeps the loop below from passing with a slot left out.
    ASSERT_EQ(jobs.size(), 3u);

    framework::EventController::TriggerEvent(framework::ObservedEventType::FuelJobToggled, true);
    player->Node().SetPosition(world.FindFirstActive<HosePickupArea>()->Node().Position());
    Seconds(0.5f);
    const auto* holder = player->Object().Get<PlayerHoseController>();
    ASSERT_TRUE(holder->HoldsHose());
    // The player jumps from filler to filler with the hose picked up once, so a hose lost at one
    // slot can also fail the slots after it.
    for (const CarRefuelJobController* job : jobs) {
        ASSERT_NE(job->refuelArea, nullptr);
        player->Node().SetPosition(job->refuelArea->Node().Position());
        Seconds(0.3f);
        EXPECT_TRUE(holder->HoldsHose())
            << "at the filler of the car in slot " << job->Object().Get<CarController>()->usedCarSlotIndex;
    }
}
}  // namespace
}  // namespace game
