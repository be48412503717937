#include <cstddef>
#include <string>

#include "game/areas/DepositItemArea.h"
#include "game/areas/DumpsterArea.h"
#include "game/areas/PurchaseArea.h"
#include "game/areas/RegenerativeItemGrabArea.h"
#include "game/cars/CarController.h"
#include "game/flow/LevelProgressController.h"
#include "game/flow/LevelTutorialController.h"
#include "game/player/PlayerHoseController.h"
#include "game/player/PlayerStackController.h"
#include "game/player/PlayerStateController.h"
#include "tests/support/DefaultStation.h"

namespace game {
namespace {

// The built-in station with its wheel stand bought: the player and the wheel round are wired up.
class DefaultStationAreasTest : public testing_support::DefaultStationWorld {
protected:
    // With just the wheel stand bought, the first active supply and deposit areas are taken to be
    // those of the wheel round; the item type checks below would fail if they were not.
    void SetUp() override { LoadStation({testing_support::StationArea::WheelStand}, 2); }
};

TEST_F(DefaultStationAreasTest, ThePlayerAndTheWheelRoundAreReady) {
    auto* player = world.FindFirstActive<PlayerStackController>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->StackCapacity(), 4);
    EXPECT_NE(player->stackOrigin, nullptr);
    ASSERT_NE(player->maxCapacityPopup, nullptr);
    EXPECT_FALSE(player->maxCapacityPopup->IsActive());
    EXPECT_NE(player->playerStateController, nullptr);
    EXPECT_EQ(player->Object().Get<PlayerStateController>()->hoseController,
              player->Object().Get<PlayerHoseController>());

    auto* supply = world.FindFirstActive<RegenerativeItemGrabArea>();
    ASSERT_NE(supply, nullptr);
    ASSERT_NE(supply->linkedItemStand, nullptr);
    EXPECT_TRUE(supply->linkedItemStand->IsFull());
    EXPECT_EQ(supply->linkedItemStand->StandAvailableItemsCount(), 6);
    EXPECT_EQ(supply->linkedItemStand->LastStackItem()->StackItemType(), StackItemType::NewWheel);

    auto* deposit = world.FindFirstActive<DepositItemArea>();
    ASSERT_NE(deposit, nullptr);
    ASSERT_NE(deposit->linkedItemStand, nullptr);
    EXPECT_EQ(deposit->linkedItemStand->GetRemainingJobTicksCount(), 8);
    EXPECT_EQ(deposit->linkedItemStand->StandItemType(), StackItemType::NewWheel);

    auto* dumpster = world.FindFirstActive<DumpsterArea>();
    ASSERT_NE(dumpster, nullptr);
    EXPECT_NE(dumpster->disposalEndPosition, nullptr);
}

// With everything bought and a car in every slot, the parts of the station that look another up when
// they are created found it: the level lists what they look for before them.
class DefaultStationLookupsTest : public testing_support::DefaultStationWorld {
protected:
    void SetUp() override {
        using testing_support::StationArea;
        // With a wheel job already counted, the slots get cars of their own instead of the
        // tutorial car. It is written before the station loads, so that the level finds it when it
        // starts.
        world.Preferences().SetInt(LevelProgressController::WHEEL_JOB_COUNT_PREFS_KEY, 1);
        LoadStation({StationArea::WheelStand, StationArea::FuelStation, StationArea::CarSlotOne,
                     StationArea::WheelHelper, StationArea::MirrorStand, StationArea::SpoilerStand,
                     StationArea::DoorStand, StationArea::CarSlotTwo, StationArea::FuelHelper},
                    2);
        Seconds(7);  // every slot's car has come
    }

    // Goes through the tree under every root object and keeps the components that are active and
    // enabled. Unlike FindFirstActive it returns all matches, so a test can check how many there
    // are; the result is empty when there are none.
    template <class T>
    std::vector<T*> AllActive() const {
        std::vector<T*> found;
        for (const engine::SceneObject* root : world.RootObjects()) {
            for (T* component : root->GetAllInChildren<T>()) {
                if (component->IsActiveAndEnabled()) {
                    found.push_back(component);
                }
            }
        }
        return found;
    }
};

TEST_F(DefaultStationLookupsTest, WhatThePartsLookUpOnCreationCameBeforeThem) {
    const auto tutorials = AllActive<LevelTutorialController>();
    // Asserted, because the next line indexes the first entry.
    ASSERT_EQ(tutorials.size(), 1u);
    EXPECT_NE(tutorials[0]->playerStackController, nullptr);

    const auto cars = AllActive<CarController>();
    // The lower bound keeps the loop from passing on an empty or short list, while more cars than
    // the three slots hold are allowed.
    EXPECT_GE(cars.size(), 3u);
    for (const CarController* car : cars) {
        EXPECT_NE(car->level, nullptr) << car->Object().Name();
    }
}

// Each area's paid gold is saved under its own number, which is its place in the progression's list
// (the place its bought status is saved by): two areas of one number would pay into one purse.
TEST_F(DefaultStationLookupsTest, EachPurchaseAreaSavesUnderTheNumberOfItsPlace) {
    const auto* progress = world.FindFirstActive<LevelProgressController>();
    ASSERT_NE(progress, nullptr);
    ASSERT_EQ(progress->unlockableAreasGO.size(), testing_support::STATION_AREA_COUNT);
    for (std::size_t place = 0; place < testing_support::STATION_AREA_COUNT; ++place) {
        const engine::SceneObject& object = *progress->unlockableAreasGO[place];
        EXPECT_EQ(object.Name(), testing_support::STATION_AREA_NAMES[place]);
        const auto* area = object.Get<PurchaseArea>();
        ASSERT_NE(area, nullptr) << object.Name();
        EXPECT_EQ(area->PurchaseAreaIndex(), static_cast<int>(place)) << object.Name();
        EXPECT_EQ(area->ProgressKey(), "UnlockableAreaProgress_" + std::to_string(place));
    }
}

}  // namespace
}  // namespace game
