/*
 * Runs the built program through the shell, once on a terminal and once into a pipe, and compares
 * how it reports progress.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// Collects standard output only. It is read to its end before pclose, which waits for the shell
// and returns its status; for a pipeline that is the status of the last command.
std::string Output(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        text.append(buffer, n);
    }
    EXPECT_EQ(pclose(pipe), 0) << command << "\n" << text;
    return text;
}

class ProgressLine : public testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("station-progress-" + std::to_string(getpid()));

    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }

    std::string Sim(const std::string& save) const {
        return std::string(STATION_BINARY) + " sim --seconds 30 --save " + (folder / save).string();
    }
};

// On a terminal the run keeps one line rewritten in place and wipes it before the summary; in a pipe
// there is only the summary.
TEST_F(ProgressLine, ShowsOnATerminalAndNotInAPipe) {
    // script gives the command a terminal of its own; -e passes on its exit status.
    const std::string terminal = Output("script -qec '" + Sim("terminal.sqlite") + "' /dev/null");
    // The carriage return goes back to the start of the line and the escape sequence erases what
    // was there.
    EXPECT_THAT(terminal, HasSubstr("\r\033[Ksim: 0 of 30 s simulated, gold 0, areas bought 0 of 9"));
    EXPECT_THAT(terminal, HasSubstr("\r\033[Ksim: 1800 frames, 30 s simulated, seed 0, saved to "));

    const std::string piped = Output(Sim("piped.sqlite") + " 2>/dev/null | cat");
    EXPECT_THAT(piped, testing::StartsWith("sim: 1800 frames, 30 s simulated"));
    EXPECT_THAT(piped, Not(HasSubstr("\r")));
    EXPECT_THAT(piped, Not(HasSubstr(" of 30 s simulated")));
}

}  // namespace
