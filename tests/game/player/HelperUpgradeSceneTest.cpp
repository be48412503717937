#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/areas/FuelTank.h"
#include "game/areas/StackItemStand.h"
#include "game/player/FSMAgent.h"
#include "game/player/StackControllerBase.h"
#include "game/services/GameStatsController.h"
#include "tests/support/DefaultStation.h"
#include "tests/support/StationSave.h"

namespace game {
namespace {

using testing_support::StationArea;

constexpr float FRAME = 1.0f / 60.0f;
constexpr std::uint64_t SEED = 11;
// Long enough for several rounds at the slowest level; the first round starts from the idle point.
constexpr float MEASURED_SECONDS = 60;

// Items each helper of the built-in station put down in a minute, by the helper's object name.
using Rates = std::map<std::string, float>;

// The built-in station with everything bought and one helper stat at `level`, its helpers' targets
// emptied every frame (more demand than any helper keeps up with): what each helper moves per minute.
Rates RatesAt(const std::string& statKey, int level) {
    engine::World world(engine::WorldSettings{SEED});
    testing_support::SaveBoughtAreas(
        world.Preferences(), {StationArea::WheelStand, StationArea::FuelStation, StationArea::CarSlotOne,
                              StationArea::WheelHelper, StationArea::MirrorStand, StationArea::SpoilerStand,
                              StationArea::DoorStand, StationArea::CarSlotTwo, StationArea::FuelHelper});
    world.Preferences().SetInt(statKey, level);
    testing_support::LoadDefaultStation(world);
    // The bought helpers stand from the first frames.
    for (int frame = 0; frame < 3; ++frame) {
        world.Tick(FRAME);
    }
    std::vector<FSMAgent*> helpers;
    for (const engine::SceneObject* root : world.RootObjects()) {
        for (FSMAgent* helper : root->GetAllInChildren<FSMAgent>()) {
            helpers.push_back(helper);
        }
    }
    const auto empty = [&] {
        for (FSMAgent* helper : helpers) {
            InteractableItemBase* target = helper->linkedInteractableItem.Get();
            if (auto* stand = dynamic_cast<StackItemStand*>(target)) {
                while (StackItem* item = stand->LastStackItem()) {
                    stand->RemoveLastStackItem();
                    world.Destroy(item->Object());
                }
            } else if (auto* tank = dynamic_cast<FuelTank*>(target)) {
                tank->TryDrainTank(tank->currentFillValue);
            }
        }
    };
    const double end = world.PreciseTime() + MEASURED_SECONDS;
    while (world.PreciseTime() + 1e-6 < end) {
        empty();
        world.Tick(FRAME);
    }
    Rates rates;
    for (const FSMAgent* helper : helpers) {
        rates[helper->Object().Name()] =
            static_cast<float>(helper->stackController->PutDownCount()) * 60 / MEASURED_SECONDS;
    }
    world.Shutdown();
    return rates;
}

TEST(HelperUpgradeSceneTest, EveryHelperMovesAtLeastAsMuchAtEachUpgradeLevelAsAtTheLevelBefore) {
    for (const std::string& stat : {GameStatsController::HELPER_SPEED_PREFS_KEY,
                                    GameStatsController::HELPER_STACK_CAPACITY_PREFS_KEY}) {
        Rates before;
        for (int level = 0; level < 5; ++level) {
            const Rates rates = RatesAt(stat, level);
            SCOPED_TRACE(stat + " level " + std::to_string(level));
            ASSERT_EQ(rates.size(), 2u) << "the wheel helper and the fuel helper";
            for (const auto& [helper, rate] : rates) {
                EXPECT_GT(rate, 0) << helper;
                if (level > 0) {
                    EXPECT_GE(rate, before[helper])
                        << helper << " moved " << before[helper] << " a minute before";
                }
            }
            before = rates;
        }
    }
}

}  // namespace
}  // namespace game
