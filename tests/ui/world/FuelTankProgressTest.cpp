/*
 * Checks the percent label of a fuel tank, from the saved level through filling and draining.
 * MakeTank saves a level, puts tank and label on one object and activates it, so the label can
 * find the tank beside it.
 */
#include "ui/world/FuelTankProgress.h"

#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/areas/FuelTank.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

class FuelTankProgressTest : public testing_support::TestWorld {
protected:
    // A tank saved at `level` of 4 units with its label on the same object.
    FuelTank& MakeTank(float level) {
        // Saved before the tank exists, because the tank loads its level when it comes alive.
        world.Preferences().SetFloat("FuelTankFill_0", level);
        engine::SceneObject& object = Object("Fuel tank");
        object.SetActive(false);
        auto& tank = object.Add<FuelTank>();
        label = &object.Add<FuelTankProgress>();
        label->fillText = &Object("Label", &object.Node()).Add<engine::Text>();
        object.SetActive(true);
        return tank;
    }

    FuelTankProgress* label = nullptr;
};

TEST_F(FuelTankProgressTest, TheLabelShowsTheLoadedLevelFromTheFirstFrame) {
    MakeTank(2);

    // 2 of 4 units give 50%, without any change of the tank having been reported.
    Frames(1);

    EXPECT_EQ(label->fillText->Content(), "50%");
}

TEST_F(FuelTankProgressTest, TheLabelFollowsEveryChangeOfTheTank) {
    FuelTank& tank = MakeTank(0);
    Frames(1);
    EXPECT_EQ(label->fillText->Content(), "0%");

    // One filling adds 1 unit, and 1 of 4 is 25%. Draining 0.05 leaves 0.95, which is 23.75% and
    // shows as 23%. The label must follow without a frame in between.
    tank.FillTank();
    EXPECT_EQ(label->fillText->Content(), "25%");
    tank.TryDrainTank(0.05f);
    EXPECT_EQ(label->fillText->Content(), "23%");
}

TEST_F(FuelTankProgressTest, PercentsAreTruncated) {
    MakeTank(0);
    // 0.999 is the telling case: rounding would show 100% for a tank that is not quite full.
    const std::pair<float, const char*> shown[] = {{0, "0%"}, {0.5f, "50%"}, {0.999f, "99%"}, {1, "100%"}};
    for (const auto& [fraction, text] : shown) {
        label->ShowFillValue(fraction);
        EXPECT_EQ(label->fillText->Content(), text) << fraction;
    }
}

}  // namespace
}  // namespace game
