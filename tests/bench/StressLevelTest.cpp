/*
 * Plays a generated level with more car slots than the default one and lets the autopilot run it.
 * The level has to pass the check command as a file, fill all its slots and set the added helpers
 * moving when everything is bought, and send a car to a slot bought during play. What has been
 * bought is written to the preferences before LoadWithAutopilot, so that the level starts from
 * that state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "app/cli/CheckCommand.h"
#include "app/start/RegisterAllComponents.h"
#include "bench/support/StressLevel.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/types/TypeRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/cars/CarController.h"
#include "game/flow/LevelProgressController.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/TestWorld.h"

namespace bench_support {
namespace {

// Two slots past the default's three: one with a fuel helper, one with a wheel helper.
constexpr std::size_t SLOTS = 5;

class StressLevelTest : public testing_support::TestWorld {
protected:
    const StressLevel level = StressLevel::Generate(SLOTS);

    // The component types must be registered before the loader meets them in the level's text. The
    // registry ends with this method, while the world plays on.
    void LoadWithAutopilot() {
        engine::types::TypeRegistry registry;
        app::RegisterAllComponents(registry);
        engine::level::LevelLoader(registry).Load(level.text, world);
        Object("Autopilot").Add<app::Autopilot>();
    }

    // Whether a car of `slot` stands on it.
    bool CarStandsOn(std::size_t slot) const {
        const engine::Vec3 place = StressLevel::SlotPosition(slot);
        for (const game::CarController* car : world.ActiveComponents<game::CarController>()) {
            const engine::Vec3 at = car->Node().Position();
            // Holding the slot's index is not enough: a car further than 0.1 from the place does
            // not count as standing there.
            if (car->usedCarSlotIndex == static_cast<int>(slot) && glm::distance(at, place) < 0.1f) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(StressLevelTest, PassesTheLevelCheckAsAFile) {
    const testing_support::TempDirectory folder;
    const auto path = folder.Path() / level.text.name;
    // The stream is a temporary that closes at the end of this statement, so the whole text is in
    // the file before the check reads it.
    std::ofstream(path) << level.text.content;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(app::RunCheck(path, out, err), 0) << err.str();
    EXPECT_THAT(out.str(), testing::StartsWith("ok: "));
}

TEST_F(StressLevelTest, EveryBoughtSlotGetsItsCarAndEveryHelperWorks) {
    level.SaveEverythingBought(world.Preferences());
    LoadWithAutopilot();
    Frames(1);
    std::vector<engine::Ref<engine::SceneObject>> helpers;
    std::vector<engine::Vec3> starts;
    // Only the added slots are looked at, 3 and 4, whose helpers are found by name as Helper3 and
    // Helper4. Their starting places are kept for comparison after the run.
    for (std::size_t slot = StressLevel::DEFAULT_SLOTS; slot < SLOTS; ++slot) {
        helpers.emplace_back(world.FindObject("Helper" + std::to_string(slot)));
        ASSERT_NE(helpers.back(), nullptr);
        starts.push_back(helpers.back()->Node().Position());
    }
    Seconds(10);
    for (std::size_t slot = 0; slot < SLOTS; ++slot) {
        EXPECT_TRUE(CarStandsOn(slot)) << "slot " << slot;
    }
    // Each added helper is on its way to its stands.
    for (std::size_t i = 0; i < helpers.size(); ++i) {
        ASSERT_TRUE(helpers[i] && helpers[i]->IsActiveInScene());
        EXPECT_GT(glm::distance(helpers[i]->Node().Position(), starts[i]), 1.0f) << helpers[i]->Name();
    }
    const auto* progress = world.FindFirstActive<game::LevelProgressController>();
    ASSERT_NE(progress, nullptr);
    ASSERT_EQ(progress->unlockableAreas.size(), level.PurchaseAreas());
    for (const auto& area : progress->unlockableAreas) {
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->IsUnlocked());
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(StressLevelTest, BuyingASlotInPlaySendsItsCar) {
    // Added slots bring two purchase areas each, placed after the default ones. For the last slot,
    // 4, this gives 2 * (5 - 1 - 3) = 2 past the default count, the first area of its pair.
    constexpr std::size_t LAST_SLOT_AREA =
        StressLevel::DEFAULT_PURCHASE_AREAS + 2 * (SLOTS - 1 - StressLevel::DEFAULT_SLOTS);
    level.SaveEverythingBought(world.Preferences());
    // This has to follow SaveEverythingBought, which would otherwise mark the area as bought
    // again.
    world.Preferences().SetInt(game::LevelProgressController::AreaStatusKey(LAST_SLOT_AREA),
                               game::LevelProgressController::AREA_STATUS_LOCKED);
    world.Preferences().SetInt("GoldCount", 1000);
    LoadWithAutopilot();
    Seconds(10);
    // The slot must still be empty after ten seconds, or the car found later would prove nothing
    // about the purchase.
    EXPECT_FALSE(CarStandsOn(SLOTS - 1));
    // Looks once a second and stops as soon as the car stands there, giving up after 120 seconds.
    for (float waited = 0; waited < 120 && !CarStandsOn(SLOTS - 1); waited += 1) {
        Seconds(1);
    }
    EXPECT_TRUE(CarStandsOn(SLOTS - 1));
}

}  // namespace
}  // namespace bench_support
