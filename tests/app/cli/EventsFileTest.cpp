/*
 * Plays whole games through the station command and checks the events file that --events writes,
 * one JSON object a line. The tests cover the same seed giving the same bytes, the shape and order
 * of the lines, the targets that are refused, and the sums that must agree between events, summary
 * and save. Each test works in a temporary folder of its own from the EventsFile fixture. Sims
 * runs several games side by side and hands back their files as raw bytes, while ReadEvents parses
 * a file when a test needs the fields.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/app/cli/StationRun.h"
#include "tests/engine/prefs/FullDisk.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using app::test::Outcome;
using app::test::Station;
using testing::HasSubstr;
using testing::StartsWith;
using testing_support::FileBytes;

// Parses the file line by line, in file order. The type is ordered_json because it keeps keys as
// written, which the checks on key order and on dump() depend on; plain json would sort them. A
// line that is not valid JSON, an empty one included, throws and so fails the test.
std::vector<nlohmann::ordered_json> ReadEvents(const fs::path& file) {
    std::vector<nlohmann::ordered_json> events;
    std::istringstream lines(FileBytes(file));
    for (std::string line; std::getline(lines, line);) {
        events.push_back(nlohmann::ordered_json::parse(line));
    }
    return events;
}

class EventsFile : public testing::Test {
protected:
    testing_support::TempDirectory temp;
    const fs::path folder = temp.Path();

    // The whole contents of both files, so two runs are compared byte for byte.
    struct Run {
        std::string events;
        std::string save;
    };

    // Runs on new saves of their own, each in a process of its own and all at once; what each wrote.
    std::vector<Run> Sims(const std::vector<std::pair<std::string, std::vector<std::string>>>& runs) {
        std::vector<pid_t> children;
        for (const auto& [name, given] : runs) {
            std::vector<std::string> args = given;
            // The name picks both files: "first" writes first.sqlite and first.jsonl. Names must
            // therefore differ within a call, or two processes would write the same files at once.
            args.insert(args.begin(), {"sim", "--save", (folder / (name + ".sqlite")).string(), "--events",
                                       (folder / (name + ".jsonl")).string()});
            const pid_t child = fork();
            if (child == 0) {
                // The child leaves through _exit, so it neither returns into the test runner nor
                // flushes output buffers copied from the parent. The code of the run becomes the
                // exit status that the parent checks below.
                _exit(Station(args).code);
            }
            children.push_back(child);
        }
        std::vector<Run> written;
        // children[i] belongs to runs[i], and the results keep that order, which callers index by.
        // The files are read after their process has ended, when nothing more is being written to
        // them. A run that failed is reported by name and the others are still collected.
        for (std::size_t i = 0; i < runs.size(); ++i) {
            int status = 0;
            waitpid(children[i], &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << runs[i].first;
            written.push_back({FileBytes(folder / (runs[i].first + ".jsonl")),
                               FileBytes(folder / (runs[i].first + ".sqlite"))});
        }
        return written;
    }
};

// The same level, save and seed give the same game, told the same way and saved the same way; another
// seed plays another game.
TEST_F(EventsFile, TheSameSeedGivesTheSameEventsAndSaveAndAnotherSeedDiffers) {
    const std::vector<std::string> tenMinutes = {"--autopilot", "--seconds", "600"};
    // Takes the arguments by value, so tenMinutes stays without a seed and can be used again.
    auto withSeed = [](std::vector<std::string> args, const char* seed) {
        args.insert(args.end(), {"--seed", seed});
        return args;
    };
    // Two pairs have equal arguments, at 0 and 1 and at 3 and 4; the one at 2 differs from the
    // first pair in its seed alone.
    const std::vector<Run> runs = Sims({{"first", withSeed(tenMinutes, "4")},
                                        {"second", withSeed(tenMinutes, "4")},
                                        {"other", withSeed(tenMinutes, "5")},
                                        {"idle", {"--seconds", "60", "--seed", "4"}},
                                        {"idle-again", {"--seconds", "60", "--seed", "4"}}});
    const Run& first = runs[0];
    const Run& second = runs[1];
    const Run& other = runs[2];
    // Without a floor on the number of lines, two empty or very short files would pass as equal.
    ASSERT_GT(std::count(first.events.begin(), first.events.end(), '\n'), 500);
    // Compared inside EXPECT_TRUE, so a failure prints the short message and not two whole files.
    EXPECT_TRUE(first.events == second.events) << "the events files differ";
    EXPECT_TRUE(first.save == second.save) << "the saves differ";
    EXPECT_FALSE(first.events == other.events);
    EXPECT_FALSE(first.save == other.save);

    // Left alone, the station plays the same way too.
    const Run& idle = runs[3];
    EXPECT_EQ(runs[4].events, idle.events);
    // Shows that the idle game has something to compare: a car arrives and stops even with nobody
    // playing.
    EXPECT_THAT(idle.events, HasSubstr("\"event\":\"car_stopped\""));
}

// Every line is one JSON object that starts with the time, the frame and the event's name; the
// frames and times never go back.
TEST_F(EventsFile, EveryLineStartsWithTheTimeTheFrameAndTheEvent) {
    Sims({{"run", {"--autopilot", "--seconds", "120", "--seed", "2"}}});
    const std::vector<nlohmann::ordered_json> events = ReadEvents(folder / "run.jsonl");
    ASSERT_FALSE(events.empty());
    double time = 0;
    std::uint64_t frame = 0;
    std::set<std::string> kinds;
    for (const nlohmann::ordered_json& event : events) {
        // An assert, since the two steps of key below would run past the end of a smaller object.
        ASSERT_GE(event.size(), 3u) << event;
        auto key = event.begin();
        EXPECT_EQ(key.key(), "t");
        EXPECT_EQ((++key).key(), "frame");
        EXPECT_EQ((++key).key(), "event");
        EXPECT_GE(event["t"].get<double>(), time);
        EXPECT_GE(event["frame"].get<std::uint64_t>(), frame);
        // Frames count from 0 and the time is that at the end of the frame: frame 0 gives 1/60 =
        // 0.017 and frame 90 gives 91/60 = 1.517. The tolerance leaves room for times rounded to
        // three decimals.
        EXPECT_NEAR(event["t"].get<double>(), (event["frame"].get<double>() + 1) / 60, 0.001) << event;
        time = event["t"].get<double>();
        frame = event["frame"].get<std::uint64_t>();
        kinds.insert(event["event"].get<std::string>());
    }
    // Other kinds may appear as well, but each of these must occur within 120 seconds of seed 2. A
    // change to the game that slows the autopilot can fail this without any fault in the events
    // file.
    EXPECT_THAT(kinds, testing::IsSupersetOf({"car_generated", "car_stopped", "job_completed", "car_repaired",
                                              "car_departed", "area_unlocked", "gold_changed",
                                              "item_picked_up", "item_put_down", "item_thrown_away",
                                              "canister_poured", "worker_state"}));
    EXPECT_EQ(events.front().dump(),
              R"({"t":0.017,"frame":0,"event":"worker_state","who":"player","state":"idle"})");
    const auto firstCar = std::find_if(events.begin(), events.end(),
                                       [](const auto& event) { return event["event"] == "car_generated"; });
    ASSERT_NE(firstCar, events.end());
    EXPECT_EQ(firstCar->dump(),
              R"({"t":1.517,"frame":90,"event":"car_generated","slot":0,"car":1,"kind":"TutorialCar"})");
}

// An events file aimed at what it must not replace is refused before the game starts; one that cannot
// be written (a full disk) fails the run after the game is saved, leaving what was there.
TEST_F(EventsFile, AnEventsFileNeverReplacesTheSaveOrTheLevelAndAFullDiskLeavesWhatWasThere) {
    const fs::path save = folder / "save.sqlite";
    // A run of zero seconds is enough to make a valid save for the cases below to threaten.
    ASSERT_EQ(Station({"sim", "--seconds", "0", "--save", save.string()}).code, 0);
    const fs::path level = folder / "level.json";
    std::ofstream(level) << R"({"format": "station-level", "version": 1, "scene": []})";
    const std::string saveBytes = FileBytes(save);
    struct Case {
        std::string target;
        std::string line;
    };
    const std::vector<Case> cases = {
        {save.string(),
         "--events " + save.string() + ": is the save file " + save.string() + "; refusing to write over it"},
        {level.string(), "--events " + level.string() + ": is the level file " + level.string() +
                             "; refusing to write over it"},
        {"/dev/null", "/dev/null: is a device, not a file"},
        {(folder / "no" / "e.jsonl").string(), "--events " + (folder / "no" / "e.jsonl").string() +
                                                   ": the folder " + (folder / "no").string() +
                                                   " does not exist"},
        {"", "--events: the path is empty"},
    };
    for (const Case& c : cases) {
        // The save and the level are named in each case, so the first two targets collide with a
        // file in use while the others fail on the path itself.
        const Outcome run = Station({"sim", "--seconds", "1", "--save", save.string(), "--level",
                                     level.string(), "--events", c.target});
        EXPECT_EQ(run.code, 2) << c.target;
        EXPECT_EQ(run.err, "station: " + c.line + "\n");
        EXPECT_EQ(FileBytes(save), saveBytes);
    }
    // Two outputs of one run aimed at the same path are refused too, here a screenshot and the
    // events.
    const Outcome both = Station({"play", "--save", save.string(), "--screenshot", (folder / "x").string(),
                                  "--events", (folder / "x").string()});
    EXPECT_EQ(both.code, 2);
    EXPECT_THAT(both.err, HasSubstr("is the events file"));

    engine::test::FullDisk disk;
    // The skip returns from the test at this point, so the refusals above have been checked even
    // where no small disk can be mounted.
    if (!disk.Mounted()) {
        GTEST_SKIP() << "the full disk needs a small file system of its own (run as root)";
    }
    const fs::path events = disk.Folder() / "events.jsonl";
    // Written before Fill, while there is still room for it.
    std::ofstream(events) << "yesterday's events\n";
    disk.Fill();
    // The save lies in the temporary folder, off the full disk, so the events file alone runs out
    // of room. The code is 1 for a run that failed, not the 2 of a refused command line.
    const Outcome full = Station(
        {"sim", "--autopilot", "--seconds", "30", "--save", save.string(), "--events", events.string()});
    EXPECT_EQ(full.code, 1);
    EXPECT_THAT(full.err, StartsWith("station: cannot write the events file " + events.string() +
                                     ": the disk is full (No space left on device)"));
    EXPECT_EQ(FileBytes(events), "yesterday's events\n");
    // A third entry would be a partly written file left behind by the failed run.
    EXPECT_EQ(std::distance(fs::directory_iterator(disk.Folder()), {}), 2)
        << "the events file and the filler";
    disk.MakeRoom();
}

// The events of a run add up to its summary, and the summary's jobs to the save's job counts (those of
// cars not repaired yet aside, which the save counts once they are).
TEST_F(EventsFile, TheEventsOfARunAddUpToItsSummaryAndTheSummaryToTheSave) {
    const fs::path save = folder / "save.sqlite";
    const fs::path eventsFile = folder / "events.jsonl";
    const Outcome run = Station({"sim", "--autopilot", "--seconds", "300", "--seed", "3", "--json", "--save",
                                 save.string(), "--events", eventsFile.string()});
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json summary = nlohmann::json::parse(run.out);

    int repaired = 0;
    std::map<std::string, int> jobs;
    std::map<std::string, int> gained;
    std::map<std::string, int> spent;
    for (const nlohmann::ordered_json& event : ReadEvents(eventsFile)) {
        const std::string kind = event["event"];
        repaired += kind == "car_repaired" ? 1 : 0;
        if (kind == "job_completed") {
            ++jobs[event["job"].get<std::string>()];
        }
        if (kind == "gold_changed") {
            // A change from 20 to 25 with cause "reward" adds 5 to gained["reward"]; one from 25
            // to 10 with cause "area" adds 15 to spent["area"]. Both maps hold positive amounts.
            const int change = event["new"].get<int>() - event["old"].get<int>();
            (change > 0 ? gained : spent)[event["cause"].get<std::string>()] += std::abs(change);
        }
    }
    // Makes sure enough happened for the sums to mean something; with no cars served, zeros would
    // agree with zeros.
    ASSERT_GT(summary["cars_served"].get<int>(), 5);
    EXPECT_EQ(repaired, summary["cars_served"].get<int>());
    int jobsInSummary = 0;
    for (const auto& [type, count] : summary["jobs_completed"].items()) {
        // A type that had no event reads as 0 here, which matches a count of 0 in the summary.
        EXPECT_EQ(jobs[type], count.get<int>()) << type;
        jobsInSummary += count.get<int>();
    }
    // Compares the whole map, so gold gained from a cause other than "reward" fails as well.
    EXPECT_EQ(gained, (std::map<std::string, int>{{"reward", summary["gold_earned"].get<int>()}}));
    EXPECT_EQ(spent["area"], summary["gold_spent_on_areas"].get<int>());
    EXPECT_EQ(spent["upgrade"], summary["gold_spent_on_upgrades"].get<int>());
    // Holds because the game began on a new save: what was earned and not spent is what is in
    // hand.
    EXPECT_EQ(summary["gold_earned"].get<int>() - spent["area"] - spent["upgrade"],
              summary["gold_owned"].get<int>());

    engine::SqlitePreferenceStore store(save);
    int jobsInSave = 0;
    for (const char* key : {"WheelJobsCompleted", "FuelJobsCompleted", "DoorJobsCompleted",
                            "SpoilerJobsCompleted", "MirrorJobsCompleted"}) {
        jobsInSave += store.Int(key);
    }
    // With 12 jobs in the summary, 2 of them on cars still unfinished at the end, the save must
    // count 10.
    EXPECT_EQ(jobsInSave, jobsInSummary - summary["jobs_on_cars_not_repaired"].get<int>());
}

}  // namespace
