/*
 * Kills a running autopilot game with SIGKILL over and over on one save, and checks after each
 * kill that the save can be read and that no earned gold is gone. StartAutopilot spawns the game
 * as a separate process, WaitForACommitSince holds the kill back until that game has written, and
 * EarnedGold boils the save down to one total. Each round plays on from the save of the round
 * before, and the total is carried along to be compared with the next.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/prefs/SaveFileReader.h"
#include "engine/scene/World.h"
#include "game/areas/PurchaseArea.h"
#include "game/services/GameStatsController.h"
#include "tests/support/DefaultStation.h"

// POSIX leaves this declaration to the program; it hands the test's own environment to the spawned
// game.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Every amount of gold in the game is a multiple of the smallest car job reward.
constexpr std::int64_t SMALLEST_REWARD = 5;

// The gold the player has earned over the whole game as the save tells it: gold in hand, gold paid into
// purchase areas and the prices of the upgrades bought. It never falls, whenever the game is killed.
class EarnedGold {
public:
    EarnedGold() {
        engine::World world;
        testing_support::LoadDefaultStation(world);
        world.Tick(1.0f / 60);
        auto* stats = world.FindFirstActive<game::GameStatsController>();
        // Throws because gtest's fatal assertions cannot be used in a constructor.
        if (stats == nullptr) {
            throw std::logic_error("the default station has no GameStatsController");
        }
        // Holds pointers only, so the prices are copied into prices_ before the world is shut
        // down.
        const std::map<std::string, const game::UpgradeValueStorage*> tables = {
            {game::GameStatsController::STACK_CAPACITY_PREFS_KEY,
             &stats->CurrentStackCapacityUpgradeValueStorage()},
            {game::GameStatsController::HELPER_SPEED_PREFS_KEY,
             &stats->CurrentHelperSpeedUpgradeValueStorage()},
            {game::GameStatsController::HELPER_STACK_CAPACITY_PREFS_KEY,
             &stats->CurrentHelperStackCapacityUpgradeValueStorage()}};
        for (const auto& [key, table] : tables) {
            std::vector<std::int64_t>& prices = prices_[key];
            for (const game::UpgradeData& row : table->elements) {
                prices.push_back(static_cast<std::int64_t>(row.price));
            }
        }
        world.Shutdown();
    }

    // Spending moves gold from one term to another and leaves the total alone. With 40 in hand, 60
    // paid into areas and an upgrade at level 2 whose first prices are 50 and 100, the total is 40
    // + 60 + 150 = 250. Values that are not 32-bit integers are passed over.
    std::int64_t Of(const fs::path& save) const {
        std::int64_t earned = 0;
        for (const auto& [key, value] : engine::SaveFileReader::Read(save)) {
            const auto* number = std::get_if<std::int32_t>(&value);
            if (number == nullptr) {
                continue;
            }
            if (key == game::GameStatsController::GOLD_COUNT_PREFS_KEY ||
                key.starts_with(game::PurchaseArea::UNLOCKABLE_AREA_PROGRESS_PREFS_KEY_PREFIX)) {
                earned += *number;
            } else if (auto prices = prices_.find(key); prices != prices_.end()) {
                // Level n stands for the first n prices, so level 0 adds nothing; the second bound
                // keeps a level beyond the table from reading past its end.
                for (int level = 0; level < *number && level < static_cast<int>(prices->second.size());
                     ++level) {
                    earned += prices->second[static_cast<std::size_t>(level)];
                }
            }
        }
        return earned;
    }

private:
    std::map<std::string, std::vector<std::int64_t>> prices_;
};

pid_t StartAutopilot(const fs::path& save, int seed) {
    const std::string seedText = std::to_string(seed);
    const std::vector<std::string> args = {STATION_BINARY, "sim",    "--autopilot", "--seconds",  "100000",
                                           "--seed",       seedText, "--save",      save.string()};
    std::vector<char*> argv;
    // These pointers reach into the strings of args, which must stay alive and unchanged until
    // posix_spawn has returned.
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? child : -1;
}

// Until the save's log was written after `since`, or a few seconds have passed.
void WaitForACommitSince(const fs::path& save, fs::file_time_type since) {
    // SQLite keeps its write-ahead log beside the database under this name; += appends the suffix
    // without a path separator.
    const fs::path log = fs::path(save) += "-wal";
    for (int tries = 0; tries < 500; ++tries) {
        std::error_code error;
        // For a missing log file_size returns the largest possible value, which passes the > 0
        // test, so !error is what rejects it. The time check rejects a log left by the run killed
        // before.
        if (fs::file_size(log, error) > 0 && !error && fs::last_write_time(log, error) > since && !error) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// STATION_KILLS kills (20 when unset) at random moments of one autopilot game, each run started again
// from the save the killed one left.
TEST(KillTest, AGameKilledAtRandomMomentsOpensEveryTimeAndNeverLosesEarnedGold) {
    const char* kills = std::getenv("STATION_KILLS");
    // Text that is not a number gives 0 kills, and then the check on last at the end fails.
    const int killCount = kills != nullptr ? std::atoi(kills) : 20;
    const fs::path folder = fs::temp_directory_path() / ("station-kill-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path save = folder / "save.sqlite";
    const EarnedGold earned;

    std::mt19937 random(24);
    std::uniform_int_distribution<int> waitMs(0, 1200);
    std::int64_t last = 0;
    for (int round = 1; round <= killCount; ++round) {
        // Taken before the spawn, so that writes by this run count as newer.
        const auto started = fs::file_time_type::clock::now();
        const pid_t child = StartAutopilot(save, round);
        // Must stop the test here: kill with a pid of -1 would signal every process this user may
        // signal.
        ASSERT_GT(child, 0);
        // A moment while the run plays, however loaded the machine: after its first commit.
        WaitForACommitSince(save, started);
        std::this_thread::sleep_for(std::chrono::milliseconds(waitMs(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Once this returns the game is gone, so the save is not read while it is still being
        // written.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "run " << round << " ended by itself with " << WEXITSTATUS(status);
        if (!fs::exists(save)) {
            continue;  // killed before the first save was made
        }
        std::int64_t now = 0;
        ASSERT_NO_THROW(now = earned.Of(save)) << "after kill " << round;
        // Equal is allowed, since a kill may come before anything new was earned. Gold taken from
        // the hand but not saved as paid in would make the total fall.
        EXPECT_GE(now, last) << "after kill " << round;
        EXPECT_EQ(now % SMALLEST_REWARD, 0) << "after kill " << round << ": " << now;
        last = now;
    }
    std::printf("[ KillTest ] %d kills, earned gold at the end %lld\n", killCount,
                static_cast<long long>(last));
    EXPECT_GT(last, 0) << "the autopilot earned nothing in all those runs";
    // A failed assert returns earlier and leaves the folder, with its save, in place.
    fs::remove_all(folder);
}

}  // namespace
