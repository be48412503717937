/*
 * Runs the play command through Station with many sets of arguments and checks the exit code, both
 * output streams and what is left on disk. The codes tell the outcomes apart: 0 for a finished
 * run, 2 for input refused before play, 1 for a run that failed. Contents records a folder before
 * and after a command, so that added, lost or changed files show up as a difference between two
 * maps. The test of an unreachable display forks first and gets the error text back through a
 * pipe.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/play/PngFile.h"
#include "tests/app/cli/StationRun.h"
#include "tests/app/play/PlayFixture.h"
#include "tests/engine/prefs/FullDisk.h"

namespace {

namespace fs = std::filesystem;
using app::test::Outcome;
using app::test::Station;
using testing::HasSubstr;
using testing::StartsWith;

// Counts line ends, not lines: a message without its final newline gives 0, so an expected count
// of 1 also demands that the message ends its line.
int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Unsets an environment variable for the life of the guard.
class WithoutVariable {
public:
    // The name is kept as a pointer and used again by the destructor, so it must outlive the
    // guard; a string literal does.
    explicit WithoutVariable(const char* name) : name_(name) {
        // The value is copied before the variable is unset, because the pointer from getenv may
        // not be used after the environment changes.
        if (const char* old = std::getenv(name)) {
            saved_ = old;
        }
        unsetenv(name);
    }
    // Puts the old value back. A variable that was set but empty comes back as empty, while one
    // that was not set stays unset.
    ~WithoutVariable() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        }
    }

private:
    const char* name_;
    // Holds nothing when the variable was not set, which is not the same as an empty value.
    std::optional<std::string> saved_;
};

using PlayCommand = play_test::PlayFixture;

TEST_F(PlayCommand, WritesAScreenshotOfTheAskedSizeWithoutADisplay) {
    const std::string shot = (folder / "shot.png").string();
    const Outcome run = Station({"play", "--save", save.string(), "--seed", "3", "--size", "90x160",
                                 "--seconds", "0.5", "--screenshot", shot});
    ASSERT_EQ(run.code, 0) << run.err;
    // Half a second at 60 frames a second is the 30 frames of the summary.
    EXPECT_THAT(run.out,
                StartsWith("play: 30 frames, 0.5 s simulated, screenshot 90x160 written to " + shot));
    const app::RgbaImage image = app::ReadPng(shot);
    EXPECT_EQ(image.width, 90);
    EXPECT_EQ(image.height, 160);
    EXPECT_TRUE(std::filesystem::exists(save));
}

// Each case adds its bad option to arguments that are otherwise complete, so the option under test
// is what the message must name.
TEST_F(PlayCommand, BadInputIsOneLineAndExitTwo) {
    const std::string shot = (folder / "shot.png").string();
    const std::string badLevel = (folder / "bad.json").string();
    // An opening brace alone is unfinished JSON, so reading this level fails.
    std::ofstream(badLevel) << "{";
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // The last two sizes stand just past different limits: 8193 is one more than a side may have,
    // while 8192x8192 has sides that are allowed but 67108864 pixels, twice the permitted total.
    for (const Case& c : std::vector<Case>{{{"--size", "90"}, "--size"},
                                           {{"--size", "0x10"}, "--size"},
                                           {{"--size", "10x"}, "--size"},
                                           {{"--size", "wide"}, "--size"},
                                           {{"--size", "99999x10"}, "--size"},
                                           {{"--size", "8193x10"}, "each from 1 to 8192"},
                                           {{"--size", "8192x8192"}, "at most 33554432 pixels in all"},
                                           {{"--seconds", "-1"}, "--seconds"},
                                           {{"--frobnicate"}, "frobnicate"},
                                           {{"--level", badLevel}, "bad.json"}}) {
        std::vector<std::string> args{"play", "--save", save.string(), "--screenshot", shot};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome run = Station(args);
        EXPECT_EQ(run.code, 2) << c.args[0];
        EXPECT_THAT(run.err, HasSubstr(c.says)) << c.args[0];
        EXPECT_EQ(Lines(run.err), 1) << run.err;
        // Nothing may be written at the asked path, and since the cases share it, a picture left
        // by one would also fail those after it.
        EXPECT_FALSE(std::filesystem::exists(shot));
    }
}

// Every file of a folder with its bytes, to show that a command left them exactly as they were.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    // Keyed by the path relative to the folder and kept sorted, so the order in which the
    // directory is listed does not matter.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        // Links come first because is_regular_file follows them: a link to the save would
        // otherwise be recorded as a copy of its bytes, and a changed target would go unseen.
        if (entry.is_symlink()) {
            files[name] = "-> " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[name] = std::string(std::istreambuf_iterator<char>(in), {});
        } else {
            // A FIFO ends up here and is not opened, since reading one that has no writer would
            // block the test.
            files[name] = entry.is_directory() ? "folder" : "other";
        }
    }
    return files;
}

// A screenshot aimed at what it must not replace is refused before the game starts: the save (under any
// spelling or link), the files beside it, the level, something that is no file, a folder that is not
// there. The folder, the save included, is left byte for byte as it was.
TEST_F(PlayCommand, AScreenshotNeverReplacesTheSaveItsSideFilesTheLevelOrWhatIsNoFile) {
    // The save has to exist before the links are made: a hard link needs a file to point to.
    ASSERT_EQ(Station({"sim", "--seconds", "0", "--save", save.string()}).code, 0);
    const fs::path level = folder / "level.json";
    std::ofstream(level) << R"({"format": "station-level", "version": 1, "scene": []})";
    std::ofstream(folder / "save.sqlite-journal") << "a journal SQLite must find as it left it";
    fs::create_symlink(save, folder / "link.png");
    fs::create_hard_link(save, folder / "hard.png");
    fs::create_directory(folder / "pictures");
    const fs::path fifo = folder / "pipe.png";
    // Opening a FIFO for writing normally waits for a reader, so a command that tried to write
    // here would hang instead of failing.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    const std::string saveName = save.string();
    // The message names the save by the path given to --save, however the target was spelled.
    const std::string saveFile = ": is the save file " + saveName + "; refusing to write over it";
    struct Case {
        std::string target;
        // The whole error after "station: ", or empty where only the end of the message is
        // checked.
        std::string line;
    };
    const std::vector<Case> cases = {
        {saveName, "--screenshot " + saveName + saveFile},
        {(folder / "." / "pictures" / ".." / "save.sqlite").string(), ""},
        {(folder / "link.png").string(), "--screenshot " + (folder / "link.png").string() + saveFile},
        {(folder / "hard.png").string(), "--screenshot " + (folder / "hard.png").string() + saveFile},
        {saveName + "-wal", "--screenshot " + saveName + "-wal: is the save's journal " + saveName +
                                "-wal; refusing to write over it"},
        {saveName + "-shm", "--screenshot " + saveName + "-shm: is the save's journal " + saveName +
                                "-shm; refusing to write over it"},
        {saveName + "-journal", "--screenshot " + saveName + "-journal: is the save's journal " + saveName +
                                    "-journal; refusing to write over it"},
        {saveName + "-lock", "--screenshot " + saveName + "-lock: is the save's lock file " + saveName +
                                 "-lock; refusing to write over it"},
        {level.string(), "--screenshot " + level.string() + ": is the level file " + level.string() +
                             "; refusing to write over it"},
        {"/dev/full", "/dev/full: is a device, not a file"},
        {fifo.string(), fifo.string() + ": is a FIFO, not a file"},
        {(folder / "pictures").string(), (folder / "pictures").string() + ": is a folder, not a file"},
        {(folder / "missing" / "shot.png").string(),
         "--screenshot " + (folder / "missing" / "shot.png").string() + ": the folder " +
             (folder / "missing").string() + " does not exist"},
        {(folder / "level.json" / "shot.png").string(),
         "--screenshot " + (folder / "level.json" / "shot.png").string() + ": the folder " + level.string() +
             " is not a folder"},
        {"", "--screenshot: the path is empty"},
    };
    // Taken once, after the last file is in place, and compared after each case, so damage done by
    // one case cannot become the starting point of the next.
    const std::map<std::string, std::string> before = Contents(folder);
    for (const Case& c : cases) {
        const Outcome run = Station({"play", "--save", saveName, "--level", level.string(), "--seconds",
                                     "0.1", "--size", "40x40", "--screenshot", c.target});
        EXPECT_EQ(run.code, 2) << c.target;
        if (c.line.empty()) {
            // This target reaches the save through "." and "..", so how the message spells it is
            // left open; it must still name the save.
            EXPECT_THAT(run.err, testing::EndsWith(saveFile + "\n")) << c.target;
        } else {
            // Equality of the whole stream also shows that no second message was printed.
            EXPECT_EQ(run.err, "station: " + c.line + "\n");
        }
        EXPECT_EQ(Contents(folder), before) << c.target;
    }
    // The device node itself must survive; a command that renamed a finished picture over its
    // target would have replaced it.
    EXPECT_TRUE(fs::exists("/dev/full"));
}

// A picture that cannot be written (the disk is full) leaves the picture that was there as it was and no
// temporary file; the progress of the run is still saved, and the run fails with exit 1.
TEST_F(PlayCommand, AScreenshotOnAFullDiskLeavesThePictureThatWasThere) {
    engine::test::FullDisk disk;
    if (!disk.Mounted()) {
        GTEST_SKIP() << "needs a small file system of its own (run as root)";
    }
    const fs::path shot = disk.Folder() / "shot.png";
    std::ofstream(shot, std::ios::binary) << "the picture from yesterday";
    // The old picture is written first, as it would find no room afterwards.
    disk.Fill();
    // Taken after the disk is filled, so that whatever filling leaves in the folder belongs to
    // both sides of the comparison.
    const std::map<std::string, std::string> before = Contents(disk.Folder());

    // The save lies in the fixture's folder and not on the full disk, so the picture fails while
    // the progress can still be written.
    const Outcome run = Station({"play", "--save", save.string(), "--seconds", "0.1", "--size", "200x200",
                                 "--screenshot", shot.string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_THAT(run.err, StartsWith("station: cannot write the screenshot " + shot.string() +
                                    ": the disk is full (No space left on device)"));
    EXPECT_EQ(Lines(run.err), 1);
    EXPECT_EQ(Contents(disk.Folder()), before);
    EXPECT_TRUE(fs::exists(save));
    disk.MakeRoom();
}

TEST_F(PlayCommand, AScreenshotReplacesAPictureThatWasThereAndLeavesNothingElse) {
    const fs::path shot = folder / "shot.png";
    std::ofstream(shot, std::ios::binary) << "the picture from yesterday";
    // Mode 0640, which the new picture must take over instead of getting the default mode of a new
    // file.
    fs::permissions(shot, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const Outcome run = Station({"play", "--save", save.string(), "--seconds", "0.1", "--size", "40x30",
                                 "--screenshot", shot.string()});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(app::ReadPng(shot).width, 40);
    EXPECT_EQ(fs::status(shot).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The map is in key order, so these are exactly the three names allowed: no lock file, journal
    // or temporary picture may remain.
    EXPECT_THAT(Contents(folder), testing::ElementsAre(testing::Key("save.sqlite"), testing::Key("shot.png"),
                                                       testing::Key("station.log")));
}

TEST_F(PlayCommand, WithoutADisplayItSaysSoAndRunsTheSimulation) {
    // The three guards together leave nothing in the environment that names a display or a video
    // driver; each restores its variable when the test ends.
    const WithoutVariable display("DISPLAY");
    const WithoutVariable wayland("WAYLAND_DISPLAY");
    const WithoutVariable driver("SDL_VIDEODRIVER");
    const Outcome run = Station({"play", "--save", save.string(), "--seed", "5", "--seconds", "0.5"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("no display"));
    EXPECT_THAT(run.err, HasSubstr("station sim"));
    EXPECT_EQ(Lines(run.err), 1);
    // The summary is the one of the sim command, with the given seed and length passed on: 0.5 s
    // is again 30 frames.
    EXPECT_THAT(run.out, StartsWith("sim: 30 frames, 0.5 s simulated, seed 5, saved to "));
}

// A display that does not answer is named. Run in a process of its own: the display libraries keep
// what they allocated until the process ends, and the child ends without the leak check.
TEST_F(PlayCommand, ADisplayThatCannotBeOpenedIsNamed) {
    std::array<int, 2> errors{};
    ASSERT_EQ(pipe(errors.data()), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(errors[0]);
        // Changed in the child only, so the environment of the other tests stays as it is.
        setenv("DISPLAY", ":4242", 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        const Outcome run = Station({"play", "--save", save.string(), "--seconds", "0.1"});
        [[maybe_unused]] const ssize_t written = write(errors[1], run.err.data(), run.err.size());
        // Ends the child without the destructors, exit handlers and remaining tests it inherited
        // from the parent; the code of the run becomes the exit status.
        _exit(run.code);
    }
    // The parent's copy of the write end has to go, or the read below would never see the end of
    // the text and would wait for ever.
    close(errors[1]);
    int status = 0;
    // The child is waited for before its text is read, so the message has to fit into the pipe's
    // buffer, which one line does.
    waitpid(child, &status, 0);
    std::string err;
    char buffer[1024];
    for (ssize_t n; (n = read(errors[0], buffer, sizeof buffer)) > 0;) {
        err.append(buffer, static_cast<std::size_t>(n));
    }
    close(errors[0]);
    // A display that is named but does not answer is a failure, unlike no display at all, where
    // the run goes on as a simulation and ends with 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << err;
    EXPECT_THAT(err, StartsWith("station: cannot open a window on display ':4242' (DISPLAY)"));
    EXPECT_EQ(Lines(err), 1) << err;
}

}  // namespace
