/*
 * Runs the station command on damaged saves and checks its two answers: without --repair it
 * refuses and leaves the folder as it was, and with --repair it moves the save aside and plays on.
 * The refusal is tried on each save that DamagedSaves() lists, the repair in detail on one. Both
 * tests read the save's bytes before the run, because those bytes are what they look for
 * afterwards, in place or under the new name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/log/CaptureLogSink.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/app/cli/StationRun.h"
#include "tests/engine/prefs/DamagedSaves.h"
#include "tests/support/FileNames.h"
#include "tests/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using app::test::Outcome;
using app::test::Station;
using testing::HasSubstr;
using testing::StartsWith;
using testing_support::FileNames;

class DamagedSaveRun : public testing::TestWithParam<engine::test::DamagedSave> {
protected:
    testing_support::TempDirectory directory;
    // Built from directory, so it must stay declared after it: members are initialized in the
    // order of declaration.
    fs::path save = directory.Path() / "save.sqlite";
};

TEST_P(DamagedSaveRun, IsRefusedBeforePlayWithWhatToDoAndLeftAsItIs) {
    GetParam().make(save);
    // Both snapshots are taken once the damage is made and before the run, so a changed byte or an
    // extra file left beside the save fails the last two checks.
    const std::string bytes = engine::test::FileBytes(save);
    const std::set<std::string> names = FileNames(directory.Path());

    const Outcome outcome = Station({"sim", "--seconds", "1", "--autopilot", "--save", save.string()});
    EXPECT_EQ(outcome.code, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_THAT(outcome.err, StartsWith("station: " + save.string() + ": " + GetParam().problem));
    EXPECT_THAT(outcome.err,
                HasSubstr("; nothing was changed: run again with --repair to move it aside as " +
                          save.string() + ".damaged-TIME and start from what can be read of it\n"));
    EXPECT_EQ(engine::test::FileBytes(save), bytes);
    EXPECT_EQ(FileNames(directory.Path()), names);
}

INSTANTIATE_TEST_SUITE_P(Saves, DamagedSaveRun, testing::ValuesIn(engine::test::DamagedSaves()),
                         [](const testing::TestParamInfo<engine::test::DamagedSave>& info) {
                             // This becomes part of the test's name, so it must be unique among
                             // the saves and made of letters, digits and underscores.
                             return info.param.name;
                         });

TEST(DamagedSaveRepair, RepairMovesTheSaveAsideAndPlaysOnFromItsGold) {
    testing_support::TempDirectory directory;
    const fs::path save = directory.Path() / "save.sqlite";
    engine::test::MakeSaveWithRealValues(save);
    const std::string bytes = engine::test::FileBytes(save);

    engine::CaptureLogSink log;
    const Outcome repaired = Station({"sim", "--seconds", "1", "--save", save.string(), "--repair"});
    ASSERT_EQ(repaired.code, 0) << repaired.err;
    EXPECT_THAT(repaired.out, StartsWith("sim: 60 frames"));
    std::set<std::string> names = FileNames(directory.Path());
    names.erase("station.log");
    // The new save and the one moved aside must be left. This is an assert because one more name
    // is erased below, and *names.begin() needs a name to remain. The moved file is found this way
    // since its name holds a time.
    ASSERT_EQ(names.size(), 2u) << testing::PrintToString(names);
    names.erase("save.sqlite");
    const fs::path movedTo = directory.Path() / *names.begin();
    EXPECT_EQ(engine::test::FileBytes(movedTo), bytes);
    EXPECT_TRUE(
        log.Contains(save.string() +
                     ": damaged save file (the table 'prefs' is not as Station makes it: 'CREATE TABLE "
                     "prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value REAL)'); moved it aside as " +
                     movedTo.string() + " and started again from what could be read: 1 entry"))
        << testing::PrintToString(log.Texts());

    // The next run needs no help, and the gold came through as the int it was.
    const Outcome next = Station({"sim", "--seconds", "0", "--save", save.string()});
    EXPECT_EQ(next.code, 0) << next.err;
    EXPECT_EQ(engine::SqlitePreferenceStore(save).Int("GoldCount"), engine::test::DAMAGED_SAVE_GOLD);
    // A save that is sound is never moved by --repair.
    EXPECT_EQ(Station({"sim", "--seconds", "0", "--save", save.string(), "--repair"}).code, 0);
    EXPECT_EQ(FileNames(directory.Path()).size(), 3u) << "the save, the one moved aside and the log";
}

}  // namespace
