#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/play/MixerSoundOutput.h"
#include "app/play/MuteSwitch.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Sound.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/flow/LevelProgressController.h"
#include "game/player/PlayerStackController.h"
#include "game/services/GameStatsController.h"
#include "tests/support/DefaultStation.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int RATE = 44100;
constexpr int CHANNELS = 2;

// The default station played in real time into SDL's disk audio driver, which writes what would be
// heard into a file: the samples are measured in windows of time, no recording is kept to compare.
class MixerSoundTest : public testing_support::DefaultStationWorld {
protected:
    fs::path file = fs::temp_directory_path() / ("station-sound-" + std::to_string(getpid()) + ".raw");

    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    void TearDown() override {
        DefaultStationWorld::TearDown();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        fs::remove(file);
    }

    // How far the device has written, in seconds of sound: what is asked for from now on lands later.
    double Written() const {
        std::error_code error;
        const auto bytes = fs::file_size(file, error);
        return error ? 0.0 : static_cast<double>(bytes) / (sizeof(std::int16_t) * CHANNELS * RATE);
    }

    // Ticks the world at the pace of the clock for `seconds`; where the device had written when the
    // frame began in which `happened` first held (none if it never did).
    std::optional<double> RealSeconds(float seconds, const std::function<bool()>& happened = {}) {
        std::optional<double> moment;
        const int frames = static_cast<int>(std::lround(seconds / FRAME));
        for (int i = 0; i < frames; ++i) {
            const double before = Written();
            Frames(1);
            if (!moment && happened && happened()) {
                moment = before;
            }
            std::this_thread::sleep_until(next_);
            next_ += std::chrono::microseconds(static_cast<int>(FRAME * 1e6));
        }
        return moment;
    }

    void Teleport(const engine::Vec3& place) {
        player->Object().Get<engine::RigidBody>()->MovePosition(place);
    }

    // The loudest mean square of the left channel over 20 ms windows between the two moments.
    static double Loudest(const std::vector<std::int16_t>& samples, double from, double to) {
        constexpr std::size_t WINDOW = RATE / 50;
        double loudest = 0;
        const auto first = static_cast<std::size_t>(from * RATE);
        const auto last = std::min(samples.size() / CHANNELS, static_cast<std::size_t>(to * RATE));
        for (std::size_t start = first; start + WINDOW <= last; start += WINDOW) {
            double energy = 0;
            for (std::size_t frame = start; frame < start + WINDOW; ++frame) {
                const double value = samples[frame * CHANNELS] / 32768.0;
                energy += value * value;
            }
            loudest = std::max(loudest, energy / WINDOW);
        }
        return loudest;
    }

    game::PlayerStackController* player = nullptr;
    Clock::time_point next_ = Clock::now();
};

TEST_F(MixerSoundTest, APickUpAndAPurchaseAreHeardAndNothingIsWhileMuted) {
    // The wheel stand to buy and the gold to pay for it.
    world.Preferences().SetInt(game::LevelProgressController::AreaStatusKey(0),
                               game::LevelProgressController::AREA_STATUS_LOCKED);
    world.Preferences().SetInt(game::GameStatsController::GOLD_COUNT_PREFS_KEY, 5);
    std::optional<double> purchasedAt;
    std::optional<double> pickedUpAt;
    double mutedAt = 0;
    double mutedUntil = 0;
    {
        MixerSoundOutput output;
        ASSERT_TRUE(output.IsOpen());
        MuteSwitch mute(world.Preferences(), output);
        LoadStation({}, 1);
        // The road's engine hum would cover every moment; it has a loop of its own, and this is about
        // the rest.
        auto& sounds = world.ClassState<engine::Sound>();
        sounds.StopLoop("traffic");
        sounds.SetOutput(&output);
        player = world.FindFirstActive<game::PlayerStackController>();
        auto* progress = world.FindFirstActive<game::LevelProgressController>();
        ASSERT_NE(player, nullptr);
        next_ = Clock::now();
        RealSeconds(0.2f);

        Teleport(testing_support::StationPlaces::WHEEL_SUPPLY);
        pickedUpAt = RealSeconds(0.3f, [&] { return player->StackItemCount() > 0; });
        ASSERT_TRUE(pickedUpAt) << "a wheel was picked up";
        Teleport({0, 0, 0});
        RealSeconds(0.3f);

        // Bought about when the first car comes (its horn follows the chime's start).
        Teleport(progress->unlockableAreasGO[0]->Node().Position());
        purchasedAt = RealSeconds(0.9f, [&] { return progress->unlockableAreas[0]->IsUnlocked(); });
        ASSERT_TRUE(purchasedAt) << "the wheel stand was bought";
        RealSeconds(0.6f);
        Teleport(testing_support::StationPlaces::WHEEL_SUPPLY);

        // Muted, the wheels picked up make no sound.
        mute.Toggle();
        mutedAt = Written();
        const int stacked = player->StackItemCount();
        const std::uint64_t playedBefore = sounds.PlayCount();
        RealSeconds(0.8f);
        mutedUntil = Written();
        EXPECT_GT(player->StackItemCount(), stacked) << "wheels were picked up while muted";
        EXPECT_GT(sounds.PlayCount(), playedBefore);
        sounds.SetOutput(nullptr);
        EXPECT_EQ(world.Preferences().Int(MuteSwitch::SOUND_MUTED_PREFS_KEY), 1);
    }
    // Closing the device has written out everything it played.
    std::ifstream raw(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));

    // What was mixed before a moment may still be on its way to the file, so the mute counts from a
    // little after its moment.
    constexpr double HEARD = 1e-3;
    constexpr double SILENT = 1e-7;
    EXPECT_LT(Loudest(samples, 0.0, *pickedUpAt), SILENT) << "nothing before the pick-up";
    EXPECT_GT(Loudest(samples, *pickedUpAt, *pickedUpAt + 0.15), HEARD) << "the pick-up";
    EXPECT_GT(Loudest(samples, *purchasedAt, *purchasedAt + 0.1), HEARD) << "the purchase";
    EXPECT_LT(Loudest(samples, mutedAt + 0.1, mutedUntil), SILENT) << "muted";
}

TEST_F(MixerSoundTest, TheMuteIsKeptInTheSaveAndReadWhenTheGameOpens) {
    MixerSoundOutput output;
    engine::MemoryPreferenceStore store;
    MuteSwitch(store, output).Toggle();
    EXPECT_TRUE(output.Muted());
    EXPECT_EQ(store.Int(MuteSwitch::SOUND_MUTED_PREFS_KEY), 1);
    MixerSoundOutput reopened;
    MuteSwitch mute(store, reopened);
    EXPECT_TRUE(reopened.Muted());
    mute.Toggle();
    EXPECT_FALSE(reopened.Muted());
    EXPECT_EQ(store.Int(MuteSwitch::SOUND_MUTED_PREFS_KEY), 0);
}

TEST(MixerSoundWithoutDevice, PlaysSilentAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::CaptureLogSink log;
    {
        MixerSoundOutput output;
        EXPECT_FALSE(output.IsOpen());
        output.Play("coin");
        output.StartLoop("refuel");
        output.StopLoop("refuel");
    }
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_THAT(log.Texts(), testing::ElementsAre(testing::StartsWith("sound: no audio device (")));
}

}  // namespace
}  // namespace app
