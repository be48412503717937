/*
 * Runs the command line inside the test process and checks its exit codes, its text and the files
 * it leaves behind. Station hands the arguments to RunCommandLine with string streams in place of
 * the console and returns the results as an Outcome. Each test works in its own temporary folder,
 * so runs within one test can build on the same save while the tests stay apart. Code 0 stands for
 * success and 2 for refused arguments or input.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

Outcome Station(std::vector<std::string> args) {
    // The program name takes index 0, as in a real argv.
    args.insert(args.begin(), "station");
    std::vector<const char*> argv;
    for (const std::string& arg : args) {
        // These pointers borrow from args, so args must not be changed after this loop.
        argv.push_back(arg.c_str());
    }
    std::ostringstream out, err;
    const int code = app::RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
}

class CommandLine : public testing::Test {
protected:
    // The test's name is part of the path, so different tests running at once do not delete each
    // other's files.
    fs::path folder =
        fs::temp_directory_path() /
        ("station-cli-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::path save = folder / "save.sqlite";

    void SetUp() override {
        // Clears what an interrupted run may have left, since its TearDown never ran.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path Write(const std::string& name, const std::string& content) {
        const fs::path path = folder / name;
        // The temporary stream closes at the end of this statement, so the content is written out
        // before the path is used. Binary mode keeps the bytes exactly as given.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
};

TEST_F(CommandLine, HelpAndVersionSucceed) {
    const Outcome help = Station({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_THAT(help.out, HasSubstr("sim"));
    EXPECT_THAT(help.out, HasSubstr("check"));
    EXPECT_THAT(help.out, HasSubstr("reset"));
    const Outcome version = Station({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_THAT(version.out, StartsWith("station "));
}

TEST_F(CommandLine, UsageErrorsExitWithTwoAndOneLine) {
    // In order: no command, an unknown command, an unknown option, a duration that is not a
    // number, and a negative duration.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"fly"},
        {"sim", "--bogus"},
        {"sim", "--seconds", "soon"},
        {"sim", "--seconds", "-1", "--save", "unused.sqlite"},
    };
    for (const auto& args : cases) {
        const Outcome outcome = Station(args);
        EXPECT_EQ(outcome.code, 2) << testing::PrintToString(args);
        EXPECT_THAT(outcome.err, StartsWith("station: ")) << testing::PrintToString(args);
        // Exactly one newline means the message is not followed by a usage text.
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    }
    // This path is relative to the working directory, not the test folder; the run with the
    // negative duration must not have created it.
    EXPECT_FALSE(fs::exists("unused.sqlite"));
}

TEST_F(CommandLine, SimRunsTheDefaultStationAndSavesItsProgress) {
    const Outcome first = Station({"sim", "--seconds", "2", "--save", save.string()});
    ASSERT_EQ(first.code, 0) << first.err;
    // Two seconds at 60 frames a second make the 120 frames.
    EXPECT_THAT(first.out, StartsWith("sim: 120 frames, 2 s simulated, seed 0: gold 0"));
    EXPECT_TRUE(fs::exists(save));
    // The second run starts from the save the first one left, so this also covers reading a save
    // back.
    const Outcome second = Station({"sim", "--seconds", "1", "--save", save.string()});
    EXPECT_EQ(second.code, 0) << second.err;
}

TEST_F(CommandLine, TheAutopilotsWheelRoundShowsInTheSummary) {
    // Without the autopilot the three counts stay at 0, which is the baseline for the run below.
    const Outcome idle = Station({"sim", "--seconds", "1", "--save", save.string()});
    ASSERT_EQ(idle.code, 0) << idle.err;
    EXPECT_THAT(idle.out, HasSubstr(", items picked up 0, put down 0, thrown away 0; saved to "));

    // Supply, deposit stand and dumpster in one run: every count moves.
    const Outcome round = Station({"sim", "--autopilot", "--seconds", "30", "--save", save.string()});
    // The pattern demands a nonzero first digit for each count, so a 0 anywhere fails.
    ASSERT_EQ(round.code, 0) << round.err;
    EXPECT_THAT(round.out,
                testing::ContainsRegex(", items picked up [1-9][0-9]*, put down [1-9][0-9]*, thrown away "
                                       "[1-9][0-9]*; saved to "));
}

TEST_F(CommandLine, BadLevelOrSaveIsRefusedBeforeAnythingIsWritten) {
    // The closing brace is missing, so this is not valid JSON.
    const fs::path badLevel = Write("bad.json", "{\"format\": \"station-level\"");
    const Outcome level = Station({"sim", "--level", badLevel.string(), "--save", save.string()});
    EXPECT_EQ(level.code, 2);
    // Errors in a level file start with its path, while the save error below starts with the
    // program name.
    EXPECT_THAT(level.err, StartsWith(badLevel.string() + ":"));
    EXPECT_FALSE(fs::exists(save)) << "a bad level must not create the save";

    const fs::path garbage = Write("garbage.sqlite", "definitely not a save");
    const Outcome bad = Station({"sim", "--save", garbage.string()});
    EXPECT_EQ(bad.code, 2);
    EXPECT_THAT(bad.err, StartsWith("station: " + garbage.string() + ": not a Station save file"));
    // Reads the file back to show that refusing it left its content untouched.
    std::ifstream kept(garbage, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "definitely not a save");
}

TEST_F(CommandLine, CheckReportsTheDefaultLevelOrTheErrorsOfAFile) {
    const Outcome ok = Station({"check"});
    EXPECT_EQ(ok.code, 0) << ok.err;
    EXPECT_THAT(ok.out, StartsWith("ok: "));
    const Outcome missing = Station({"check", (folder / "missing.json").string()});
    EXPECT_EQ(missing.code, 2);
    EXPECT_THAT(missing.err, StartsWith((folder / "missing.json").string() + ": "));
    EXPECT_EQ(Station({"check", ""}).code, 2) << "an empty path is not the built-in level";
    // This device never reaches an end, so the command returns only because reading stops at the
    // size limit.
    const Outcome endless = Station({"check", "/dev/zero"});
    EXPECT_EQ(endless.code, 2);
    EXPECT_EQ(endless.err, "/dev/zero: cannot read the level: it is larger than 64 MiB\n");
}

TEST_F(CommandLine, ResetDeletesTheSaveAndSaysWhich) {
    // A short run creates the save that the reset needs to find.
    ASSERT_EQ(Station({"sim", "--seconds", "0.5", "--save", save.string()}).code, 0);
    const Outcome reset = Station({"reset", "--save", save.string()});
    EXPECT_EQ(reset.code, 0);
    EXPECT_EQ(reset.out, "reset: deleting saved progress at " + save.string() + "\n");
    EXPECT_FALSE(fs::exists(save));
    // With the save gone, a second reset reports that there was nothing to delete.
    EXPECT_EQ(Station({"reset", "--save", save.string()}).out,
              "reset: no saved progress at " + save.string() + "\n");
}

}  // namespace
