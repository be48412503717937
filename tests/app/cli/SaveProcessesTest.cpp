#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/cli/StationRun.h"

namespace {

namespace fs = std::filesystem;
using app::test::Outcome;
using app::test::Station;

// A `station` command in a process of its own. Every process made with the same Start waits until the
// start is given, so that they open the save at the same moment.
class StationProcess {
public:
    class Start {
    public:
        Start() { EXPECT_EQ(pipe(ends_.data()), 0); }
        ~Start() {
            Give();
            close(ends_[0]);
        }
        Start(const Start&) = delete;
        Start& operator=(const Start&) = delete;

        // Closing the write end wakes every waiting process at once.
        void Give() {
            if (ends_[1] != -1) {
                close(ends_[1]);
                ends_[1] = -1;
            }
        }

    private:
        friend class StationProcess;
        std::array<int, 2> ends_{-1, -1};
    };

    StationProcess(Start& start, const std::vector<std::string>& args) {
        std::array<int, 2> err{};
        EXPECT_EQ(pipe(err.data()), 0);
        pid_ = fork();
        if (pid_ == 0) {
            close(start.ends_[1]);
            close(err[0]);
            char byte = 0;
            while (read(start.ends_[0], &byte, 1) < 0 && errno == EINTR) {
            }
            const Outcome outcome = Station(args);
            [[maybe_unused]] ssize_t written = write(err[1], outcome.err.data(), outcome.err.size());
            _exit(outcome.code);
        }
        close(err[1]);
        err_ = err[0];
    }
    ~StationProcess() {
        if (Running()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(err_);
    }
    StationProcess(const StationProcess&) = delete;
    StationProcess& operator=(const StationProcess&) = delete;

    // The exit code once the process has ended, else none.
    std::optional<int> ExitCode() {
        if (!code_) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
        }
        return code_;
    }
    bool Running() { return !ExitCode(); }

    // Kills a run that goes on and on, as a user or the system might.
    void Kill() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        code_ = 128 + SIGKILL;
    }

    // What the process wrote on standard error; read once it has ended.
    std::string Err() const {
        std::string text;
        char buffer[512];
        for (ssize_t n; (n = read(err_, buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text;
    }

private:
    pid_t pid_ = -1;
    int err_ = -1;
    std::optional<int> code_;
};

class SaveProcesses : public testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() /
                      ("station-processes-" + std::to_string(getpid()) + "-" +
                       std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A level with nothing in it, so that each process gets to the save at once.
    fs::path level = folder / "empty.json";

    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(level) << R"({"format": "station-level", "version": 1, "scene": []})";
    }
    void TearDown() override { fs::remove_all(folder); }

    // Two runs that would go on for a simulated year start together on `save`. The one that gets the save
    // keeps it until it is killed, so the other must find it in use, however the two are scheduled.
    void ExpectExactlyOneWinner(const fs::path& save) {
        const std::vector<std::string> args = {"sim",          "--seconds", "31622400",   "--level",
                                               level.string(), "--save",    save.string()};
        StationProcess::Start start;
        StationProcess first(start, args);
        StationProcess second(start, args);
        start.Give();

        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (first.Running() && second.Running() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_NE(first.Running(), second.Running()) << "both runs kept going, or both ended";
        StationProcess& loser = first.Running() ? second : first;
        StationProcess& winner = first.Running() ? first : second;
        EXPECT_EQ(loser.ExitCode(), 1);
        EXPECT_EQ(loser.Err(), "station: " + save.string() +
                                   ": another Station process uses this save; nothing was changed\n");
        winner.Kill();
    }
};

TEST_F(SaveProcesses, TwoRunsAtOnceOnAMissingSaveHaveOneWinnerAndLeaveASaveThatOpens) {
    for (int pair = 0; pair < 30; ++pair) {
        SCOPED_TRACE("pair " + std::to_string(pair));
        const fs::path save = folder / ("save-" + std::to_string(pair) + ".sqlite");
        ExpectExactlyOneWinner(save);
        if (HasFatalFailure()) {
            return;
        }
        const Outcome third =
            Station({"sim", "--seconds", "0", "--level", level.string(), "--save", save.string()});
        ASSERT_EQ(third.code, 0) << third.err;
    }
}

TEST_F(SaveProcesses, TwoRunsAtOnceOnASaveLeftByAKilledRunHaveOneWinner) {
    const fs::path save = folder / "save.sqlite";
    ASSERT_EQ(Station({"sim", "--seconds", "0", "--level", level.string(), "--save", save.string()}).code, 0);
    for (int pair = 0; pair < 10; ++pair) {
        SCOPED_TRACE("pair " + std::to_string(pair));
        // Each killed winner leaves its log and lock file beside the save for the next pair.
        ExpectExactlyOneWinner(save);
        if (HasFatalFailure()) {
            return;
        }
    }
    const Outcome last =
        Station({"sim", "--seconds", "0", "--level", level.string(), "--save", save.string()});
    EXPECT_EQ(last.code, 0) << last.err;
}

}  // namespace
