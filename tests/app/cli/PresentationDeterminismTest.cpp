/*
 * Plays the default level twice with the autopilot and the same seed, once as it is and once with
 * its presentation taken out of the JSON, and demands the same summary, saved values and events.
 * StripPresentation edits a parsed copy of the level, Run writes a level to a file and plays it
 * through Station, and SavedValues reads the save back. A difference means that something meant
 * only to present has changed the course of the game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/level/DefaultLevel.h"
#include "tests/app/cli/StationRun.h"
#include "tests/support/TempDirectory.h"

namespace app::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The calls of a list that only present: bursts, pulses, shakes, sounds.
bool Presents(const Json& call) {
    // A call that names no component gives an empty string here and is therefore kept.
    const std::string component = call.value("component", "");
    return component == "UI_BurstController" || component == "UiPulse" || component == "CameraShaker" ||
           component == "SoundPlayer";
}

// The level without anything that only presents what happens: no reactions, and no calls to
// bursts, pulses, shakes or sounds in any callback list.
void StripPresentation(Json& object) {
    if (object.contains("components")) {
        // The list is built anew rather than erased from, as erasing would disturb the loop over
        // it.
        Json kept = Json::array();
        for (Json& component : object["components"]) {
            if (component.value("type", "") == "EventReaction") {
                continue;
            }
            // Checked first because indexing a missing "fields" would add it to the component and
            // change the level in a way that is not meant.
            if (!component.contains("fields")) {
                kept.push_back(component);
                continue;
            }
            for (auto& [name, value] : component["fields"].items()) {
                // A callback list is known by its first element being an object with a "method";
                // the test for an empty array must come before that element is read. Lists of
                // numbers and empty lists stay as they are.
                if (value.is_array() && !value.empty() && value[0].is_object() &&
                    value[0].contains("method")) {
                    Json calls = Json::array();
                    for (const Json& call : value) {
                        if (!Presents(call)) {
                            calls.push_back(call);
                        }
                    }
                    // Calls that do more than present keep their order. If all of them presented,
                    // the field remains as an empty list.
                    value = calls;
                }
            }
            kept.push_back(component);
        }
        object["components"] = kept;
    }
    if (object.contains("children")) {
        Json children = object["children"];
        for (Json& child : children) {
            StripPresentation(child);
        }
        object["children"] = children;
    }
}

// Every saved key with its kind and value, in key order.
std::string SavedValues(const fs::path& save) {
    sqlite3* db = nullptr;
    // Opened read-only, so that looking at a save can neither create nor change it.
    EXPECT_EQ(sqlite3_open_v2(save.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    // quote turns each value into an SQL literal, so text '1' and number 1 stay distinct and a
    // NULL comes out as a word instead of a null pointer.
    sqlite3_prepare_v2(db, "SELECT key, kind, quote(value) FROM prefs ORDER BY key", -1, &query, nullptr);
    std::string values;
    while (sqlite3_step(query) == SQLITE_ROW) {
        for (int column = 0; column < 3; ++column) {
            values += reinterpret_cast<const char*>(sqlite3_column_text(query, column));
            values += column < 2 ? " " : "\n";
        }
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return values;
}

class PresentationDeterminism : public testing::Test {
protected:
    testing_support::TempDirectory temp;
    // Must stay below temp, since members are initialised in the order of their declaration.
    const fs::path folder = temp.Path();

    struct Result {
        std::string summary;
        std::string save;
        std::string events;
    };

    // The autopilot's run of `level` with a fixed seed: its summary (without the line naming the save), save
    // and events file.
    Result Run(const std::string& name, const Json& level) {
        // The name keeps the files of two runs apart; with the same name the second run would go
        // on from the save of the first.
        const fs::path levelFile = folder / (name + ".json");
        std::ofstream(levelFile) << level.dump(1);
        const fs::path save = folder / (name + ".sqlite");
        const fs::path events = folder / (name + ".events");
        const Outcome run =
            Station({"sim", "--autopilot", "--seconds", "240", "--seed", "3", "--level", levelFile.string(),
                     "--save", save.string(), "--events", events.string()});
        EXPECT_EQ(run.code, 0) << run.err;
        std::ifstream eventsFile(events);
        const std::string eventLines((std::istreambuf_iterator<char>(eventsFile)),
                                     std::istreambuf_iterator<char>());
        // The first line names the save, which differs; the rest tells what happened.
        return {run.out.substr(run.out.find('\n') + 1), SavedValues(save), eventLines};
    }
};

TEST_F(PresentationDeterminism, TheAutopilotsRunIsTheSameWithAndWithoutWhatOnlyPresents) {
    const Json level = Json::parse(engine::level::DefaultLevelContent());
    Json plain = level;
    for (Json& root : plain["scene"]) {
        StripPresentation(root);
    }
    for (auto& [name, templ] : plain["templates"].items()) {
        StripPresentation(templ);
    }
    // Without this check the test would pass on two equal levels and prove nothing.
    ASSERT_NE(plain.dump(), level.dump()) << "the level presents something to take away";

    const Result presented = Run("presented", level);
    const Result bare = Run("plain", plain);
    // This and the next check show that the run got somewhere, so the equalities below do not
    // compare two runs in which nothing happened.
    EXPECT_THAT(presented.summary, testing::HasSubstr("areas bought: 3 of 9"));
    EXPECT_THAT(presented.events, testing::HasSubstr("\n"));
    EXPECT_EQ(presented.summary, bare.summary);
    EXPECT_EQ(presented.save, bare.save);
    EXPECT_EQ(presented.events, bare.events);
}

}  // namespace
}  // namespace app::test
