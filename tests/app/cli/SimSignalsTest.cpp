#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/prefs/SaveFileLock.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/app/cli/StationRun.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using app::test::Outcome;
using app::test::Station;
using testing::HasSubstr;
using testing::StartsWith;

class SimSignals : public testing::TestWithParam<std::pair<int, int>> {
protected:
    testing_support::TempDirectory temp;
    const fs::path folder = temp.Path();
    fs::path save = folder / "save.sqlite";
};

// A run meant to last a simulated year, stopped by a real signal once it plays: it saves through the
// world's shutdown, prints its summary, lets the save go and exits as the shell expects.
TEST_P(SimSignals, EndTheRunWithTheSaveCompleteTheSummaryPrintedAndTheLockReleased) {
    const auto [signal, code] = GetParam();
    std::array<int, 2> output{};
    ASSERT_EQ(pipe(output.data()), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(output[0]);
        const Outcome run = Station({"sim", "--autopilot", "--seconds", "31622400", "--save", save.string()});
        const std::string text = run.out + run.err;
        [[maybe_unused]] const ssize_t written = write(output[1], text.data(), text.size());
        _exit(run.code);
    }
    close(output[1]);
    // The lock is taken once the signal handlers are in place; some simulated time more, and cars come.
    const fs::path lock = engine::SaveFileLock::LockFileOf(save);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(lock) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    kill(child, signal);

    int status = 0;
    waitpid(child, &status, 0);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(output[0]);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), code) << text;
    EXPECT_THAT(text, StartsWith("sim: ")) << text;
    EXPECT_THAT(text, HasSubstr(" s simulated, seed 0, saved to " + save.string() + "\n"));
    EXPECT_THAT(text, testing::ContainsRegex("\ncars generated per slot: [1-9]"));
    EXPECT_FALSE(fs::exists(lock));
    // The save holds the gold the summary shows, and opens at once.
    const std::string owned = text.substr(text.find("gold owned: ") + 12);
    EXPECT_EQ(engine::SqlitePreferenceStore(save).Int("GoldCount"), std::stoi(owned));
}

INSTANTIATE_TEST_SUITE_P(InterruptAndTerminate, SimSignals,
                         testing::Values(std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}));

}  // namespace
