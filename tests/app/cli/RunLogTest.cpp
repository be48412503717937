#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/cli/RunLog.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/log/Log.h"
#include "tests/app/cli/StationRun.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using app::test::Outcome;
using app::test::Station;
using testing::HasSubstr;
using testing::Not;
using testing_support::FileBytes;

class RunLog : public testing::Test {
protected:
    testing_support::TempDirectory temp;
    const fs::path folder = temp.Path();
    fs::path save = folder / "save.sqlite";
    fs::path log = folder / "station.log";
};

// The game's own lines go to the log beside the save, and to the terminal only when asked; the engine's
// other sinks (a test's capture) still get them.
TEST_F(RunLog, TheGamesLinesGoToTheLogBesideTheSaveAndToTheTerminalOnlyWhenVerbose) {
    const engine::CaptureLogSink capture;
    const Outcome quiet = Station({"sim", "--seconds", "1", "--save", save.string()});
    ASSERT_EQ(quiet.code, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
    EXPECT_THAT(FileBytes(log),
                HasSubstr("Publisher SDK initialised (no app key)\nObject Player - capacity set to 4\n"));
    EXPECT_TRUE(capture.Contains("Object Player - capacity set to 4"));

    const Outcome verbose = Station({"sim", "--seconds", "1", "--verbose", "--save", save.string()});
    ASSERT_EQ(verbose.code, 0) << verbose.err;
    EXPECT_THAT(verbose.err, HasSubstr("Object Player - capacity set to 4\n"));
    EXPECT_NE(FileBytes(log).rfind("Object Player"), FileBytes(log).find("Object Player")) << "appended";
}

// Errors reach the error stream whatever the verbosity, in the command line's own words; lines logged
// before the save is open reach the file once it is.
TEST_F(RunLog, ErrorsAlwaysReachTheErrorStreamAndEarlyLinesTheFile) {
    std::ostringstream err;
    {
        app::RunLog runLog(err, false);
        engine::Log::Info("before the save");
        engine::Log::Error("the hose is gone");
        runLog.OpenBeside(save);
        engine::Log::Info("after");
    }
    engine::Log::Info("no longer ours");
    EXPECT_EQ(err.str(), "station: error: the hose is gone\n");
    EXPECT_EQ(FileBytes(log), "before the save\nerror: the hose is gone\nafter\n");
}

// A log that reaches its limit is moved aside as the one earlier file, at the start of a run and during
// one.
TEST_F(RunLog, AFullLogIsMovedAsideAndOnlyOneEarlierFileIsKept) {
    std::ofstream(log, std::ios::binary) << std::string(app::RunLog::MAX_SIZE, 'x');
    std::ofstream(fs::path(log) += ".1") << "the oldest";
    std::ostringstream err;
    {
        app::RunLog runLog(err, false);
        runLog.OpenBeside(save);
        engine::Log::Info("new run");
        EXPECT_EQ(FileBytes(log), "new run\n");
        EXPECT_EQ(fs::file_size(fs::path(log) += ".1"), app::RunLog::MAX_SIZE);

        const std::string line(1000, 'y');
        for (std::uintmax_t written = 0; written < app::RunLog::MAX_SIZE; written += line.size() + 1) {
            engine::Log::Info(line);
        }
    }
    EXPECT_EQ(err.str(), "");
    EXPECT_LT(fs::file_size(log), 2000u);
    EXPECT_THAT(FileBytes(fs::path(log) += ".1"), testing::StartsWith("new run\n" + std::string(1000, 'y')));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
}

}  // namespace
