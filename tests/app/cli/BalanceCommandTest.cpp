/*
 * Runs the balance command on a reduced copy of the built-in level and checks its report, its CSV
 * and its console line against figures recomputed here from the events files of the runs. The
 * fixture parses the built-in level, collects what the unwanted purchase areas would bring and
 * hands that list to the walk that switches it off. Both walks and the path test share one list of
 * kept areas, so the level and the references inside it agree. A second test gives bad options and
 * expects a refusal without a report.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/level/LevelText.h"
#include "tests/app/cli/StationRun.h"

namespace {

namespace fs = std::filesystem;
using app::test::Outcome;
using app::test::Station;
using nlohmann::json;

const std::vector<std::string> KEPT_AREAS = {"WheelStandArea", "WheelHelperArea"};

// The slash in front makes the whole last part match: Purchases/WheelStandArea is kept,
// Purchases/OldWheelStandArea is not, and neither is a bare WheelStandArea.
bool Kept(const std::string& path) {
    return std::any_of(KEPT_AREAS.begin(), KEPT_AREAS.end(),
                       [&](const std::string& area) { return path.ends_with("/" + area); });
}

// The paths of what the purchase areas left out would have brought.
void CollectDroppedTargets(const json& value, std::vector<std::string>& targets) {
    if (value.is_array()) {
        for (const json& element : value) {
            CollectDroppedTargets(element, targets);
        }
    } else if (value.is_object()) {
        if (value.value("name", "") == "Purchases") {
            for (const json& area : value["children"]) {
                if (std::find(KEPT_AREAS.begin(), KEPT_AREAS.end(), area.value("name", "")) !=
                    KEPT_AREAS.end()) {
                    continue;
                }
                // On a const json, operator[] does not add a missing key, so a dropped area must
                // have components and these must have fields. Only purchaseTargets may be absent;
                // the empty array then ends the loop at once.
                for (const json& component : area["components"]) {
                    for (const json& target : component["fields"].value("purchaseTargets", json::array())) {
                        // The leading slash ties the later suffix match to a whole name: /Stand
                        // fits /Shop/Stand but not /Shop/WheelStand.
                        targets.push_back("/" + target["object"].get<std::string>());
                    }
                }
            }
        }
        for (const auto& [key, child] : value.items()) {
            CollectDroppedTargets(child, targets);
        }
    }
}

// The built-in station cut down to one car slot, one job (the wheels: no fuel station, no parts
// stands) and two purchase areas, the wheel stand and a cheap wheel helper.
// `path` is where the value sits among the level's objects.
void CutDown(json& value, const std::vector<std::string>& droppedTargets, std::string path = "") {
    // `path` is a copy in each call, so a name added for one object does not leak into its
    // siblings; array elements get the path of the object that holds the array.
    if (value.is_array()) {
        for (json& element : value) {
            CutDown(element, droppedTargets, path);
        }
        return;
    }
    if (!value.is_object()) {
        return;
    }
    // Only a named object with components or children adds a part to the path; other named records
    // leave it alone. A Lift with components inside a Shop with children gets /Shop/Lift.
    if (value.contains("name") && (value.contains("components") || value.contains("children"))) {
        path += "/" + value["name"].get<std::string>();
        if (std::any_of(droppedTargets.begin(), droppedTargets.end(),
                        [&](const std::string& target) { return path.ends_with(target); })) {
            value["active"] = false;
        }
    }
    if (value.value("name", "") == "Purchases") {
        for (json& area : value["children"]) {
            if (std::find(KEPT_AREAS.begin(), KEPT_AREAS.end(), area.value("name", "")) == KEPT_AREAS.end()) {
                area["active"] = false;
            }
        }
    }
    if (value.value("name", "") == "WheelHelperArea") {
        for (json& component : value["components"]) {
            if (component.value("type", "") == "PurchaseArea") {
                // The report test looks for this 10 in the area's row; the 5 it expects for
                // WheelStandArea is not set here and has to come from the built-in level.
                component["fields"]["areaPrice"] = 10;
            }
        }
    }
    const std::string type = value.value("type", "");
    if (type == "LevelProgressController") {
        json& areas = value["fields"]["unlockableAreasGO"];
        // The kept references are gathered aside because the loop is still reading `areas`; being
        // a reference, `areas` then writes the result into the level.
        json kept = json::array();
        for (const json& area : areas) {
            if (Kept(area["object"].get<std::string>())) {
                kept.push_back(area);
            }
        }
        areas = kept;
    } else if (type == "LevelEventTracker") {
        for (auto& [field, reference] : value["fields"].items()) {
            // The checks run from left to right: a field that is null already or has no object
            // path must drop out before the path is read as a string. Purchases/OtherArea becomes
            // null, Purchases/WheelStandArea stays.
            if (field.ends_with("Area") && reference.is_object() && reference.contains("object") &&
                reference["object"].get<std::string>().starts_with("Purchases/") &&
                !Kept(reference["object"].get<std::string>())) {
                reference = nullptr;
            }
        }
    }
    for (auto& [key, child] : value.items()) {
        CutDown(child, droppedTargets, path);
    }
}

std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

std::string Clock(double seconds) {
    const long whole = std::lround(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

// What the report should say of three values: median, 10th and 90th percentile between the ranks.
std::vector<double> SpreadOfThree(std::vector<double> values) {
    // Needs three values. Counting ranks from 0, the 10th percentile lies at 0.1 * 2 = 0.2 and the
    // 90th at 0.9 * 2 = 1.8, so 10, 20, 40 gives 20, then 10 + 10 * 0.2 = 12 and 20 + 20 * 0.8 =
    // 36.
    std::sort(values.begin(), values.end());
    return {values[1], values[0] + (values[1] - values[0]) * 0.2, values[1] + (values[2] - values[1]) * 0.8};
}

int BalanceFolders(const fs::path& in) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(in)) {
        count += entry.path().filename().string().starts_with("station-balance-") ? 1 : 0;
    }
    return count;
}

// Keeps the level, the report and the scratch files under one folder named after the process, so
// that test processes side by side do not meet. `folder` has to stay the first member, because the
// initialisers of the others use it.
class BalanceCommand : public testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("balance-command-test-" + std::to_string(getpid()));
    fs::path level = folder / "tiny.json";
    fs::path out = folder / "report";
    // The runs' temporary saves go in here.
    fs::path scratch = folder / "tmp";

    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(scratch);
        setenv("TMPDIR", scratch.c_str(), 1);
        json tiny = json::parse(engine::level::LevelText::Default().content);
        std::vector<std::string> dropped;
        CollectDroppedTargets(tiny, dropped);
        CutDown(tiny, dropped);
        std::ofstream(level) << tiny.dump(1);
    }
    void TearDown() override {
        // temp_directory_path reads TMPDIR and fails if it names no folder, so the variable must
        // not go on pointing into the folder deleted next when another fixture is built.
        unsetenv("TMPDIR");
        fs::remove_all(folder);
    }
};

TEST_F(BalanceCommand, TheReportOfATinyLevelAgreesWithTheEventsFilesOfItsRuns) {
    // Three runs, because SpreadOfThree works on three values; starting from seed 4 they use seeds
    // 4, 5 and 6, which the loop below relies on to find the files.
    const Outcome outcome = Station({"balance", "--level", level.string(), "--runs", "3", "--seconds", "150",
                                     "--jobs", "3", "--seed", "4", "--out", out.string()});
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_EQ(BalanceFolders(scratch), 0) << "the runs' saves are gone";
    for (const char* name : {"gold.png", "idle.png"}) {
        EXPECT_EQ(ReadAll(out / name).substr(1, 3), "PNG") << name;
    }

    // Read back the runs' own events files.
    std::map<std::string, std::vector<double>> bought;
    std::vector<double> served;
    std::vector<double> wheelJobs;
    std::vector<std::string> milestones;
    // Rising seeds put `milestones` in the order in which the CSV is expected to list its rows.
    for (int seed = 4; seed <= 6; ++seed) {
        std::ifstream events(out / ("events-" + std::to_string(seed) + ".jsonl"));
        ASSERT_TRUE(events) << seed;
        int repaired = 0;
        int wheels = 0;
        std::string line;
        while (std::getline(events, line)) {
            const json event = json::parse(line);
            const std::string kind = event["event"];
            if (kind == "area_unlocked") {
                bought[event["name"]].push_back(event["t"]);
                milestones.push_back(std::to_string(seed) + ",area," + event["name"].get<std::string>());
            } else if (kind == "upgrade_bought") {
                milestones.push_back(std::to_string(seed) + ",upgrade," + event["stat"].get<std::string>());
            } else if (kind == "car_repaired") {
                ++repaired;
            } else if (kind == "job_completed") {
                EXPECT_EQ(event["job"], "Wheels");
                ++wheels;
            }
        }
        served.push_back(repaired);
        wheelJobs.push_back(wheels);
    }
    ASSERT_THAT(bought, testing::SizeIs(2)) << "both areas bought in some run";

    const std::string report = ReadAll(out / "report.md");
    for (const auto& [area, times] : bought) {
        // An assertion, not an expectation: SpreadOfThree would read past the end of a shorter
        // list.
        ASSERT_EQ(times.size(), 3u) << area << " in every run";
        const std::vector<double> spread = SpreadOfThree(times);
        EXPECT_THAT(report, testing::HasSubstr("| " + area + " | " + (area == "WheelStandArea" ? "5" : "10") +
                                               " | " + Clock(spread[0]) + " | " + Clock(spread[1]) + " | " +
                                               Clock(spread[2]) + " | 3 of 3 |"));
    }
    const auto carRow = [](const std::string& label, const std::vector<double>& values) {
        const std::vector<double> spread = SpreadOfThree(values);
        char row[128];
        std::snprintf(row, sizeof row, "| %s | %.1f | %.1f | %.1f |", label.c_str(), spread[0], spread[1],
                      spread[2]);
        return std::string(row);
    };
    EXPECT_THAT(report, testing::HasSubstr(carRow("Cars served", served)));
    EXPECT_THAT(report, testing::HasSubstr(carRow("Wheels jobs", wheelJobs)));
    EXPECT_THAT(report, testing::HasSubstr("| WheelHelper | HelperSpeed | Lvl.1 |")) << "the helper at work";
    EXPECT_THAT(report, testing::Not(testing::HasSubstr("FuelHelper")))
        << "no other helper in the tiny level";

    // One CSV row for every purchase of every run.
    std::istringstream csv(ReadAll(out / "runs.csv"));
    std::string row;
    std::getline(csv, row);
    EXPECT_EQ(row, "run,seed,kind,name,level,price,seconds");
    std::vector<std::string> rows;
    while (std::getline(csv, row)) {
        std::istringstream cells(row);
        // `run` is read only to get past the first cell, and the cells after the name are ignored:
        // a row starting 1,4,area,WheelHelperArea gives 4,area,WheelHelperArea, the form that
        // `milestones` has.
        std::string run, seed, kind, name;
        std::getline(cells, run, ',');
        std::getline(cells, seed, ',');
        std::getline(cells, kind, ',');
        std::getline(cells, name, ',');
        rows.push_back(seed + "," + kind + "," + name);
    }
    EXPECT_EQ(rows, milestones);
    EXPECT_THAT(outcome.out,
                testing::HasSubstr("balance: 3 runs of 150 s, seeds 4 to 6; the last purchase area, "
                                   "WheelHelperArea, bought after " +
                                   Clock(SpreadOfThree(bought["WheelHelperArea"])[0])));
}

TEST_F(BalanceCommand, RefusesBadOptionsBeforeAnyRunAndTouchesNoFileItMustNot) {
    std::ofstream(folder / "taken") << "mine";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    for (const Case& c : {Case{{"--runs", "0"}, "--runs 0: at least one run"},
                          Case{{"--out", (folder / "taken").string()}, "is there and is not a folder"},
                          Case{{"--level", (folder / "missing.json").string()}, "missing.json"}}) {
        std::vector<std::string> args = {"balance", "--seconds", "5"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // Adds the usual output folder unless the case brings its own, so --out is given just
        // once.
        if (std::find(c.args.begin(), c.args.end(), "--out") == c.args.end()) {
            args.insert(args.end(), {"--out", out.string()});
        }
        const Outcome outcome = Station(args);
        EXPECT_EQ(outcome.code, 2) << c.message;
        EXPECT_THAT(outcome.err, testing::HasSubstr(c.message));
        EXPECT_FALSE(fs::exists(out / "report.md")) << c.message;
    }
    EXPECT_EQ(ReadAll(folder / "taken"), "mine");
}

}  // namespace
