/*
 * Runs the station program with one command line after another and checks its exit code, its
 * output and the files it leaves. The fixture gives each test a folder of its own that starts
 * empty. Some tests prepare a save through the preference store or a raw SQLite connection;
 * whether that is closed, abandoned or still open when the program starts decides what the run
 * finds. Refused arguments and files exit with 2 here, a full disk and a save in use with 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/cli/CommonOptions.h"
#include "app/cli/UsageError.h"
#include "engine/prefs/SqliteConnection.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/app/cli/StationRun.h"
#include "tests/engine/prefs/FullDisk.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileNames.h"
#include "tests/support/StationSave.h"

namespace {

namespace fs = std::filesystem;
using app::test::Outcome;
using app::test::Station;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing_support::FileBytes;
using testing_support::FileNames;

// Sets or clears an environment variable for one test and puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string before the change, since setenv may invalidate what getenv
        // returned. With no old value `old_` stays empty, and the destructor then clears the
        // variable instead of setting it to an empty text.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Set(value);
    }
    ~ScopedVariable() { Set(old_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// Counts line ends, not lines: a message with its line end gives 1, the same message without it
// gives 0.
int LineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

class CommandLine : public testing::Test {
protected:
    // The process id and the test's name keep tests apart, also when several processes run them
    // side by side. googletest sets the current test before it builds the fixture, so the name can
    // be read in an initialiser.
    fs::path folder = fs::temp_directory_path() /
                      ("station-cli-" + std::to_string(getpid()) + "-" +
                       std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::path save = folder / "save.sqlite";

    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path Write(const std::string& name, const std::string& content) {
        const fs::path path = folder / name;
        // The unnamed stream closes at the end of the statement, so the content is written out
        // before the path is returned; binary mode keeps the bytes as given.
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
    // The pixel limit is separate from the side limit: 8192 by 4096 is exactly 33554432 pixels,
    // while 8192 by 8192 keeps to the side limit with twice as many.
    EXPECT_THAT(Station({"play", "--help"}).out, HasSubstr("each from 1 to 8192, at most 33554432 pixels"));
    const Outcome version = Station({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_THAT(version.out, StartsWith("station "));
}

TEST_F(CommandLine, UsageErrorsExitWithTwoAndOneLine) {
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
        EXPECT_EQ(LineCount(outcome.err), 1) << outcome.err;
    }
    // The case with the negative time names this path, relative to the working directory, and has
    // to be refused before a save is created.
    EXPECT_FALSE(fs::exists("unused.sqlite"));
}

TEST_F(CommandLine, BadOptionValuesAreRefusedNamingTheOptionAndTheValue) {
    // The player's real progress, where an empty --save used to lead.
    const ScopedVariable dataHome("XDG_DATA_HOME", (folder / "data").string());
    // With XDG_DATA_HOME pointing into the test's folder, a run without --save makes its save here
    // and not among the real data of whoever runs the test.
    const fs::path realSave = folder / "data" / "station" / "save.sqlite";
    ASSERT_EQ(Station({"sim", "--seconds", "0"}).code, 0);
    ASSERT_TRUE(fs::exists(realSave));

    // The seed's maximum is 2^64 - 1, and one case below is just one more than that. The maximum
    // of seconds is 366 days of 86400 s.
    const std::string seed = "--seed: expected a whole number from 0 to 18446744073709551615, found '";
    const std::string seconds = "--seconds: expected a number of seconds from 0 to 31622400, found '";
    // This message is about the form of the value, the one before it about the range. 1e30 breaks
    // both rules and must get this one, so form comes first; 31622400.5 is well formed and gets
    // the range message.
    const std::string decimals =
        "--seconds: expected plain decimal digits with at most one point (like 90 or 2.5; no sign or "
        "exponent), found '";
    struct Case {
        std::vector<std::string> args;
        std::string line;
    };
    const std::vector<Case> cases = {
        {{"sim", "--seed", "-1"}, seed + "-1'"},
        {{"sim", "--seed", "18446744073709551616"}, seed + "18446744073709551616'"},
        {{"sim", "--seed", "0x10"}, seed + "0x10'"},
        {{"sim", "--seed", "+5"}, seed + "+5'"},
        {{"sim", "--seed", "1.0"}, seed + "1.0'"},
        {{"sim", "--seed", ""}, seed + "'"},
        {{"sim", "--seconds", "1e30"}, decimals + "1e30'"},
        {{"sim", "--seconds", "1e3"}, decimals + "1e3'"},
        {{"sim", "--seconds", ""}, decimals + "'"},
        {{"sim", "--seconds", "0x10"}, decimals + "0x10'"},
        {{"sim", "--seconds", "-1"}, decimals + "-1'"},
        {{"sim", "--seconds", "inf"}, decimals + "inf'"},
        {{"sim", "--seconds", "nan"}, decimals + "nan'"},
        {{"sim", "--seconds", "1.5.2"}, decimals + "1.5.2'"},
        {{"sim", "--seconds", "."}, decimals + ".'"},
        {{"sim", "--seconds", "31622400.5"}, seconds + "31622400.5'"},
        {{"sim", "--seconds", "99999999999999999999"}, seconds + "99999999999999999999'"},
        {{"sim", "--save", ""}, "--save: the path is empty"},
        {{"reset", "--save", ""}, "--save: the path is empty"},
        {{"sim", "--level", ""}, "--level: the path is empty"},
        {{"check", ""}, "LEVEL: the path is empty"},
    };
    for (Case c : cases) {
        // Other sim cases get a save in the test's folder, so a run that wrongly went ahead would
        // show as a new file there. The --save cases stay as they are, so that the empty path is
        // the only one given.
        if (c.args.front() == "sim" && c.args[1] != "--save") {
            c.args.insert(c.args.end(), {"--save", save.string()});
        }
        const Outcome outcome = Station(c.args);
        EXPECT_EQ(outcome.code, 2) << testing::PrintToString(c.args);
        EXPECT_EQ(outcome.err, "station: " + c.line + "\n");
    }
    EXPECT_FALSE(fs::exists(save));
    // An empty path must not fall back to this default save, which a reset would have deleted.
    EXPECT_TRUE(fs::exists(realSave));
}

TEST_F(CommandLine, SeedsAndSecondsAreTakenInDecimalUpToTheirMaximum) {
    // The seed is the largest allowed and must come back with every digit. Half a second gives 30
    // frames, at 60 to the second.
    const Outcome run =
        Station({"sim", "--seed", "18446744073709551615", "--seconds", "0.5", "--save", save.string()});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_THAT(run.out, StartsWith("sim: 30 frames, 0.5 s simulated, seed 18446744073709551615, saved to "));

    // Values that are only read here, not run.
    for (const auto& [given, expected] :
         {std::pair{"31622400", app::CommonOptions::MAX_SECONDS}, std::pair{"007.250", 7.25},
          std::pair{".5", 0.5}, std::pair{"3.", 3.0}}) {
        // CommonOptions adds its options to the App it is given, so AddSeconds has to come before
        // parse, and Seconds is read after it. The false tells CLI11 that the text does not start
        // with a program name. A double holds 7.25, 0.5 and 3.0 exactly, so EXPECT_EQ can compare
        // them.
        CLI::App command;
        app::CommonOptions options(command);
        options.AddSeconds();
        command.parse(std::string("--seconds ") + given, false);
        EXPECT_EQ(options.Seconds(), expected) << given;
    }
}

TEST_F(CommandLine, PathsThatAreNoFilesAreRefusedBeforeTheyAreOpened) {
    // Opening a FIFO to read waits until something opens it to write, so a command that opened the
    // path before looking at its kind could hang here.
    const fs::path fifo = folder / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path subfolder = folder / "sub";
    fs::create_directory(subfolder);
    // Nothing exists at this path; the slash at its end alone makes it name a folder.
    const std::string newFolder = (folder / "new").string() + "/";
    // The target is never created, so the link itself is there but following it finds nothing.
    const fs::path dangling = folder / "link.sqlite";
    fs::create_symlink(folder / "gone.sqlite", dangling);
    struct Case {
        std::vector<std::string> args;
        std::string line;
    };
    const std::vector<Case> cases = {
        {{"sim", "--save", subfolder.string()}, subfolder.string() + ": is a folder, not a file"},
        {{"sim", "--save", newFolder}, newFolder + ": names a folder, not a file"},
        {{"sim", "--save", fifo.string()}, fifo.string() + ": is a FIFO, not a file"},
        {{"sim", "--save", "/dev/null"}, "/dev/null: is a device, not a file"},
        {{"reset", "--save", fifo.string()}, fifo.string() + ": is a FIFO, not a file"},
        {{"reset", "--save", subfolder.string()}, subfolder.string() + ": is a folder, not a file"},
        {{"sim", "--level", fifo.string(), "--save", save.string()},
         fifo.string() + ": is a FIFO, not a file"},
        {{"check", fifo.string()}, fifo.string() + ": is a FIFO, not a file"},
        {{"check", "/dev/zero"}, "/dev/zero: is a device, not a file"},
        {{"check", subfolder.string()}, subfolder.string() + ": is a folder, not a file"},
        {{"sim", "--save", dangling.string()},
         dangling.string() + ": is a symbolic link to " + (folder / "gone.sqlite").string() +
             ", which does not exist (remove the link or point it at a save)"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Station(c.args);
        EXPECT_EQ(outcome.code, 2) << testing::PrintToString(c.args);
        EXPECT_EQ(outcome.err, "station: " + c.line + "\n");
    }
    // Exactly the three entries made above: no save, no log, no `new` folder and no file behind
    // the link.
    EXPECT_EQ(FileNames(folder), (std::set<std::string>{"link.sqlite", "pipe", "sub"}));
    EXPECT_TRUE(fs::is_empty(subfolder));
}

TEST_F(CommandLine, WithoutHomeOrDataHomeTheSavePathMustBeGiven) {
    const ScopedVariable home("HOME", std::nullopt);
    const ScopedVariable dataHome("XDG_DATA_HOME", std::nullopt);
    for (const char* command : {"sim", "reset"}) {
        const Outcome outcome = Station({command});
        EXPECT_EQ(outcome.code, 2) << command;
        EXPECT_EQ(outcome.err,
                  "station: cannot find a place for the save file: neither XDG_DATA_HOME nor HOME is set "
                  "(pass --save PATH)\n");
    }
}

TEST_F(CommandLine, SimRunsTheDefaultStationAndSavesItsProgress) {
    const Outcome first = Station({"sim", "--seconds", "2", "--save", save.string()});
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_THAT(first.out,
                StartsWith("sim: 120 frames, 2 s simulated, seed 0, saved to " + save.string() + "\n"));
    EXPECT_THAT(first.out, HasSubstr("\ngold owned: 0\n"));
    EXPECT_THAT(first.out, HasSubstr("\nfuel: canisters poured 0, units refuelled 0\n"));
    EXPECT_TRUE(fs::exists(save));
    const Outcome second = Station({"sim", "--seconds", "1", "--save", save.string()});
    EXPECT_EQ(second.code, 0) << second.err;
    // Two finished runs leave just the save and the log, with none of the side files that the
    // reset test below finds after a killed run.
    EXPECT_EQ(FileNames(folder), (std::set<std::string>{"save.sqlite", "station.log"}));
}

TEST_F(CommandLine, TheAutopilotsErrandsShowInTheSummary) {
    {
        // The inner block destroys the store before the run starts, so the save is committed and
        // no longer in use when the program opens it.
        engine::SqlitePreferenceStore store(save);
        testing_support::SaveBoughtAreas(
            store, {testing_support::StationArea::WheelStand, testing_support::StationArea::FuelStation});
        store.Commit();
    }
    const Outcome idle = Station({"sim", "--seconds", "1", "--save", save.string()});
    ASSERT_EQ(idle.code, 0) << idle.err;
    EXPECT_THAT(idle.out,
                HasSubstr("\nitems: picked up 0, put down 0, thrown away 0\nfuel: canisters poured 0, "));

    // With the wheel stand and the fuel station bought: canisters into the fuel tank, the tutorial
    // car's old wheels into the dumpster, new wheels onto the stand and the car: every count moves.
    const Outcome round = Station({"sim", "--autopilot", "--seconds", "30", "--save", save.string()});
    ASSERT_EQ(round.code, 0) << round.err;
    // Each [1-9][0-9]* accepts 1 or 40 but not 0, so the test asks that every count moves and not
    // for exact numbers.
    EXPECT_THAT(round.out,
                testing::ContainsRegex("\nitems: picked up [1-9][0-9]*, put down [1-9][0-9]*, thrown away "
                                       "[1-9][0-9]*\nfuel: canisters poured [1-9][0-9]*, "));
}

TEST_F(CommandLine, APlainRunShowsTheFirstCarWaiting) {
    const Outcome run = Station({"sim", "--seconds", "5", "--save", save.string()});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_THAT(run.out,
                HasSubstr("\ncars served: 0\ncars waiting: 1\njobs completed: Wheels 0, Fuel 0, Door 0, "
                          "Spoiler 0, Mirror 0\ngold earned: 0\n"));
    EXPECT_THAT(run.out, HasSubstr("\nareas bought: 0 of 9\n"));
    EXPECT_THAT(run.out, HasSubstr("\ncars generated per slot: 1/0/0\n"));
}

TEST_F(CommandLine, BadLevelOrSaveIsRefusedBeforeAnythingIsWritten) {
    // The closing brace is missing, so the text is not valid JSON. The expected start below ends
    // at the colon, because a place in the file may follow it.
    const fs::path badLevel = Write("bad.json", "{\"format\": \"station-level\"");
    const Outcome level = Station({"sim", "--level", badLevel.string(), "--save", save.string()});
    EXPECT_EQ(level.code, 2);
    EXPECT_THAT(level.err, StartsWith("station: " + badLevel.string() + ":"));
    EXPECT_FALSE(fs::exists(save)) << "a bad level must not create the save";

    const fs::path garbage = Write("garbage.sqlite", "definitely not a save");
    const Outcome bad = Station({"sim", "--save", garbage.string()});
    EXPECT_EQ(bad.code, 2);
    EXPECT_THAT(bad.err, StartsWith("station: " + garbage.string() + ": not a Station save file"));
    EXPECT_EQ(FileBytes(garbage), "definitely not a save");
}

TEST_F(CommandLine, AJournalThatCannotBeReplayedIsNamedWithWhatToDo) {
    ASSERT_EQ(Station({"sim", "--seconds", "0", "--save", save.string()}).code, 0);
    // SQLite looks for a rollback journal at the save's own path with -journal added, so this name
    // ties the file to the save. Its bytes are no valid journal header.
    const fs::path journal = Write("save.sqlite-journal", std::string(3000, 'j'));
    const Outcome outcome = Station({"sim", "--seconds", "0", "--save", save.string()});
    EXPECT_EQ(outcome.code, 2);
    EXPECT_THAT(outcome.err,
                StartsWith("station: " + journal.string() + ": a rollback journal beside the save"));
    EXPECT_THAT(outcome.err, HasSubstr("or move it away, then run again"));
    EXPECT_THAT(outcome.err, Not(HasSubstr("readonly")));
    EXPECT_EQ(LineCount(outcome.err), 1);

    fs::remove(journal);
    EXPECT_EQ(Station({"sim", "--seconds", "0", "--save", save.string()}).code, 0);
}

TEST_F(CommandLine, AFullDiskFailsTheRunSaysSoAndLeavesNothingBehind) {
    engine::test::FullDisk disk;
    const fs::path onDisk = disk.Folder() / "save.sqlite";
    // Two listings are taken because filling the disk may add files: `full` shows whether the
    // failed run left something, `before` is the base for the count after room is made.
    const std::set<std::string> before = FileNames(disk.Folder());
    disk.Fill();
    const std::set<std::string> full = FileNames(disk.Folder());

    const Outcome first = Station({"sim", "--seconds", "0", "--save", onDisk.string()});
    // 1, not the 2 of refused arguments and files: the request was in order, but the disk had no
    // room for it.
    EXPECT_EQ(first.code, 1);
    EXPECT_THAT(first.err,
                StartsWith("station: " + onDisk.string() + ": cannot create save file: the disk is full ("));
    EXPECT_EQ(LineCount(first.err), 1);
    EXPECT_EQ(FileNames(disk.Folder()), full);

    disk.MakeRoom();
    for (int run = 0; run < 2; ++run) {
        const Outcome later = Station({"sim", "--seconds", "0", "--save", onDisk.string()});
        EXPECT_EQ(later.code, 0) << later.err;
    }
    EXPECT_EQ(FileNames(disk.Folder()).size(), before.size() + 2) << "the save and its log";
}

TEST_F(CommandLine, CheckReportsTheDefaultLevelOrTheErrorsOfAFile) {
    const Outcome ok = Station({"check"});
    EXPECT_EQ(ok.code, 0) << ok.err;
    EXPECT_THAT(ok.out, StartsWith("ok: "));
    const Outcome missing = Station({"check", (folder / "missing.json").string()});
    EXPECT_EQ(missing.code, 2);
    EXPECT_THAT(missing.err, StartsWith("station: " + (folder / "missing.json").string() + ": "));
}

TEST_F(CommandLine, ResetDeletesTheSaveWithTheFilesBesideItAndSaysWhich) {
    ASSERT_EQ(Station({"sim", "--seconds", "0.5", "--save", save.string()}).code, 0);
    // A run killed with its log, its log's index and its lock file still beside the save.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        engine::SqlitePreferenceStore store(save);
        store.SetInt("GoldCount", 5);
        store.Commit();
        // _exit skips destructors, so the store is never closed and its side files stay, as after
        // a kill. Without it the child would also go on to run the rest of the test.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(FileNames(folder), (std::set<std::string>{"save.sqlite", "save.sqlite-wal", "save.sqlite-shm",
                                                        "save.sqlite-lock", "station.log"}));

    const Outcome reset = Station({"reset", "--save", save.string()});
    EXPECT_EQ(reset.code, 0) << reset.err;
    EXPECT_EQ(reset.out, "reset: deleted saved progress at " + save.string() + "\n");
    // The log of the runs stays: it is no progress.
    EXPECT_EQ(FileNames(folder), std::set<std::string>{"station.log"});
    EXPECT_EQ(Station({"reset", "--save", save.string()}).out,
              "reset: no saved progress at " + save.string() + "\n");

    // A save of another version is still a Station save.
    ASSERT_EQ(Station({"sim", "--seconds", "0", "--save", save.string()}).code, 0);
    // The unnamed connection closes at the end of the statement, so reset does not find the save
    // in use.
    engine::SqliteConnection(save, engine::SqliteConnection::Mode::ReadWrite)
        .Execute("UPDATE station_meta SET value = '2' WHERE key = 'version'");
    EXPECT_EQ(Station({"reset", "--save", save.string()}).code, 0);
    EXPECT_EQ(FileNames(folder), std::set<std::string>{"station.log"});
}

TEST_F(CommandLine, ResetRefusesAnythingButAStationSaveAndLeavesItAsItIs) {
    const fs::path foreign = folder / "other.db";
    engine::SqliteConnection(foreign, engine::SqliteConnection::Mode::ReadWriteCreate)
        .Execute("CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES ('keep me');");
    const fs::path marked = folder / "marked.db";
    engine::SqliteConnection(marked, engine::SqliteConnection::Mode::ReadWriteCreate)
        .Execute(
            "CREATE TABLE station_meta(key TEXT, value TEXT); INSERT INTO station_meta VALUES ('format', "
            "'radio');");
    struct Case {
        fs::path file;
        std::string problem;
    };
    // The cases fail at different points: a text that is no database, an empty file, a database
    // without the station_meta table, and one with the table but another format marker.
    const std::vector<Case> cases = {
        {Write("notes.txt", "shopping: fuel, wheels\n"), "not a Station save file (file is not a database)"},
        {Write("empty", ""), "not a Station save file (file is empty)"},
        {foreign, "not a Station save file (no station_meta table)"},
        {marked, "not a Station save file (format marker is 'radio')"},
    };
    // Listed after the cases are built, since building them has just written two more files.
    const std::set<std::string> names = FileNames(folder);
    for (const Case& c : cases) {
        const std::string bytes = FileBytes(c.file);
        const Outcome outcome = Station({"reset", "--save", c.file.string()});
        EXPECT_EQ(outcome.code, 2) << c.file;
        EXPECT_EQ(outcome.err, "station: " + c.file.string() + ": " + c.problem + "\n");
        EXPECT_EQ(FileBytes(c.file), bytes);
    }
    EXPECT_EQ(FileNames(folder), names);
}

TEST_F(CommandLine, ResetLeavesASaveThatAnotherProcessUsesAlone) {
    // Stays open until the test ends, so the reset runs while the save is in use.
    engine::SqlitePreferenceStore inUse(save);
    const Outcome outcome = Station({"reset", "--save", save.string()});
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.err, "station: " + save.string() +
                               ": another Station process uses this save; nothing was changed\n");
    EXPECT_TRUE(fs::exists(save));
}

}  // namespace
