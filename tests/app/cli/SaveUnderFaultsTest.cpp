/*
 * Puts the save on small or full disks and checks that the last committed state survives and that
 * the loss is reported. The first and last tests run whole commands through Station, while the
 * middle one ticks a World itself so that it can fill the disk in the middle of play. Saves are
 * compared either as sorted entries, where only the content counts, or byte for byte, where the
 * file must not have been touched.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "app/start/GameStart.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/prefs/SaveFileError.h"
#include "engine/prefs/SaveFileReader.h"
#include "engine/scene/World.h"
#include "tests/app/cli/StationRun.h"
#include "tests/engine/prefs/FullDisk.h"
#include "tests/support/FileBytes.h"

namespace {

namespace fs = std::filesystem;
using app::test::Outcome;
using app::test::Station;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;
using testing_support::FileBytes;

// Takes a copy and sorts it, so that two saves with the same entries compare equal whatever order
// they were read in.
std::vector<engine::SaveFileReader::Entry> Sorted(std::vector<engine::SaveFileReader::Entry> entries) {
    std::sort(entries.begin(), entries.end());
    return entries;
}

// The summary with the save's path left out.
std::string Summary(std::string out, const std::string& save) {
    // The search needs a path that is not empty: an empty one would match at each step and the
    // loop would not end.
    for (std::size_t at = out.find(save); at != std::string::npos; at = out.find(save, at)) {
        out.replace(at, save.size(), "SAVE");
    }
    return out;
}

// Shorter in CI than the 3,000 s that show it in full; the small disk filled up long before 600 s when
// the journal was left to grow.
int SmallDiskSeconds() {
    // A value that is no number becomes 0 through atoi and gives a run without frames.
    const char* seconds = std::getenv("STATION_SMALL_DISK_SECONDS");
    return seconds != nullptr ? std::atoi(seconds) : 600;
}

TEST(SaveUnderFaults, ALongAutopilotRunOnHalfAMegabyteEndsWellWithTheSaveOfARunWithRoom) {
    engine::test::FullDisk disk("512k");
    if (!disk.Mounted()) {
        GTEST_SKIP() << "cannot mount a 512 KiB tmpfs here (no mount namespace for this process)";
    }
    const std::string seconds = std::to_string(SmallDiskSeconds());
    const fs::path small = disk.Folder() / "save.sqlite";
    const fs::path roomy = fs::temp_directory_path() / ("station-roomy-" + std::to_string(getpid()));
    fs::create_directories(roomy);
    // The list ends with --save, so each run has to append its own path as the last argument.
    const std::vector<std::string> args = {"sim",    "--autopilot", "--seconds", seconds,
                                           "--seed", "3",           "--save"};

    // The run with room in a process of its own, at the same time.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::vector<std::string> roomyArgs = args;
        roomyArgs.push_back((roomy / "save.sqlite").string());
        const Outcome outcome = Station(roomyArgs);
        // The child's memory is lost to the parent, so the summary travels in a file. The
        // temporary stream closes at the end of this statement, before _exit, which would not
        // flush it.
        std::ofstream(roomy / "out.txt") << outcome.out;
        _exit(outcome.code);
    }
    std::vector<std::string> smallArgs = args;
    smallArgs.push_back(small.string());
    const Outcome onSmall = Station(smallArgs);
    int status = 0;
    // The roomy run must have ended before its summary and save are read below.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_EQ(onSmall.code, 0) << onSmall.err;
    // At 60 frames a second the default 600 s make 36000 frames, so the run was not cut short.
    EXPECT_THAT(onSmall.out, StartsWith("sim: " + std::to_string(SmallDiskSeconds() * 60) + " frames"));
    // Only the paths of the two saves may differ in the summaries.
    EXPECT_EQ(Summary(onSmall.out, small.string()),
              Summary(FileBytes(roomy / "out.txt"), (roomy / "save.sqlite").string()));
    EXPECT_EQ(Sorted(engine::SaveFileReader::Read(small)),
              Sorted(engine::SaveFileReader::Read(roomy / "save.sqlite")));
    fs::remove_all(roomy);
}

TEST(SaveUnderFaults, AFullDiskDuringPlayKeepsTheLastSaveSaysSoOnceAndTheEndSaysHowMuchWasLost) {
    engine::test::FullDisk disk;
    const fs::path save = disk.Folder() / "save.sqlite";
    engine::CaptureLogSink log;
    std::unique_ptr<engine::World> world = app::StartGame({std::nullopt, save, 1, {}});
    world->CreateObject("Autopilot").Add<app::Autopilot>();
    const float frame = 1.0f / 60;
    // One minute of play with room on the disk, so that there is committed progress to keep.
    for (int i = 0; i < 60 * 60; ++i) {
        world->Tick(frame);
    }
    ASSERT_GT(world->Preferences().Int("GoldCount"), 0) << "the autopilot earns gold in a minute";

    disk.Fill();
    // What the save holds from the frame the disk is found full on.
    std::optional<std::vector<engine::SaveFileReader::Entry>> saved;
    std::vector<std::string> told;
    // Two more minutes of play on the full disk, enough for a repeated message to show.
    for (int i = 0; i < 120 * 60; ++i) {
        world->Tick(frame);
        for (const std::string& line : log.Errors()) {
            told.push_back(line);
        }
        // Cleared after each frame, or the same line would be collected again in the next one.
        log.Clear();
        // Read once, at the first error; later reads are compared with this state.
        if (!told.empty() && !saved) {
            saved = Sorted(engine::SaveFileReader::Read(save));
        }
    }
    // The run keeps trying to save, yet the player is told a single time.
    ASSERT_EQ(told.size(), 1u) << testing::PrintToString(told);
    EXPECT_THAT(
        told[0],
        MatchesRegex("the disk is full; progress since [0-9]+\\.[0-9]{2} s is not saved yet; trying again"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(Sorted(engine::SaveFileReader::Read(save)), *saved) << "the last committed state stays";

    try {
        world->Shutdown();
        // Reached only if Shutdown returns without throwing.
        FAIL() << "a run that could not save ended as if it had";
    } catch (const engine::SaveFileError& error) {
        EXPECT_EQ(error.Reason(), engine::SaveFileError::Cause::DiskFull);
        EXPECT_THAT(error.what(), StartsWith(save.string() + ": cannot save: the disk is full ("));
        EXPECT_THAT(error.what(),
                    MatchesRegex(".*; progress since [0-9]+\\.[0-9]{2} s was not saved: [0-9]+ keys? "
                                 "changed in the last [0-9]+\\.[0-9]{2} s of play"));
    }

    // Room again, and the next run goes on from the last committed state.
    world.reset();
    // The world is already destroyed while the disk was full, so making room cannot let it write
    // its lost progress late.
    disk.MakeRoom();
    EXPECT_EQ(Sorted(engine::SaveFileReader::Read(save)), *saved);
}

TEST(SaveUnderFaults, ASaveOnAFullDiskIsRefusedAsAFullDiskBeforePlay) {
    engine::test::FullDisk disk;
    const fs::path save = disk.Folder() / "save.sqlite";
    ASSERT_EQ(Station({"sim", "--seconds", "1", "--save", save.string()}).code, 0);
    // Taken after a run that ended well, as the state the refused run has to leave untouched.
    const std::string bytes = FileBytes(save);
    disk.Fill();

    const Outcome full = Station({"sim", "--seconds", "1", "--save", save.string()});
    EXPECT_EQ(full.code, 1);
    // The full disk may be noticed on opening the save or on writing to it, so both wordings are
    // accepted.
    EXPECT_THAT(full.err, MatchesRegex("station: " + save.string() +
                                       ": cannot (open save file for writing|save): the disk is full .*\n"));
    // No summary on the output shows that the run did not get to play.
    EXPECT_EQ(full.out, "");
    EXPECT_EQ(FileBytes(save), bytes);
}

}  // namespace
