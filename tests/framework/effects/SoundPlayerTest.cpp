/*
 * Drives a sound player in a test world and reads the outcome from the world's sound state: a held
 * loop ends by itself once the holding stops, while a started loop runs until it is stopped.
 */
#include "framework/effects/SoundPlayer.h"

#include <gtest/gtest.h>

#include "engine/platform/Sound.h"
#include "tests/support/TestWorld.h"

namespace {

class SoundPlayerTest : public testing_support::TestWorld {
protected:
    framework::SoundPlayer& player = Object("Sound").Add<framework::SoundPlayer>();
    engine::Sound& sound = world.ClassState<engine::Sound>();
};

TEST_F(SoundPlayerTest, AHeldLoopPlaysWhileItIsHeldAgainAndStopsAWhileAfterTheLast) {
    for (int step = 0; step < 10; ++step) {
        player.HoldLoop("refuel");
        Seconds(0.1f);
        ASSERT_TRUE(sound.IsLooping("refuel")) << "step " << step;
    }
    // The last hold is already 0.1 s old, so the loop must survive at 0.25 s and be gone by 0.45
    // s.
    Seconds(0.15f);
    EXPECT_TRUE(sound.IsLooping("refuel"));
    Seconds(0.2f);
    EXPECT_FALSE(sound.IsLooping("refuel"));
}

TEST_F(SoundPlayerTest, LoopsStartOnceAndShortSoundsAreCountedEachTime) {
    player.StartLoop("traffic");
    player.StartLoop("traffic");
    player.Play("coin");
    player.Play("coin");
    EXPECT_TRUE(sound.IsLooping("traffic"));
    EXPECT_EQ(sound.PlayCount(), 2u);
    player.StopLoop("traffic");
    EXPECT_FALSE(sound.IsLooping("traffic"));
}

}  // namespace
