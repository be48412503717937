/*
 * Tests what is particular to the SQLite store: what reaches the file and when, who may use it,
 * and how trouble is reported. Many checks look at the save from outside the store, through a
 * separate connection, its raw bytes or the list of names in its folder. Failed operations have to
 * leave the save as it was, and a failed commit keeps its changes pending for another try. Two
 * parameterized suites go through unusable saves: the first expects a refusal that touches
 * nothing, the second asks the store to set a damaged save aside and salvage its content. Stores
 * are closed before the same save is opened again, because a save takes one store at a time.
 */
#include "engine/prefs/SqlitePreferenceStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/CaptureLogSink.h"
#include "engine/prefs/SaveFileError.h"
#include "engine/prefs/SqliteConnection.h"
#include "tests/engine/prefs/DamagedSaves.h"
#include "tests/engine/prefs/FullDisk.h"
#include "tests/support/FileNames.h"
#include "tests/support/TempDirectory.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing_support::FileNames;

std::string ReadBytes(const std::filesystem::path& file) {
    // A missing file and a folder both read as empty, so the before and after comparison also
    // works for the case where a folder stands in the save's place.
    if (!std::filesystem::is_regular_file(file)) {
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Reads the file through a connection of its own, as another process would see it.
std::optional<std::string> QueryText(const std::filesystem::path& file, const char* sql,
                                     std::initializer_list<std::string_view> parameters = {}) {
    // A read-only connection sees committed data alone, whatever an open store still holds
    // pending.
    SqliteConnection connection(file, SqliteConnection::Mode::ReadOnly);
    SqliteStatement query = connection.Prepare(sql);
    int index = 0;
    for (std::string_view parameter : parameters) {
        // SQLite numbers parameters from 1, so the index is raised before it is used.
        query.Bind(++index, parameter);
    }
    // No row at all gives nullopt. Values come back as text whatever their column type, which is
    // why counts and ints are compared with strings such as "0" and "10".
    if (!query.Step()) {
        return std::nullopt;
    }
    return query.ColumnText(0);
}

std::optional<std::string> StoredValue(const std::filesystem::path& file, const std::string& key) {
    return QueryText(file, "SELECT value FROM prefs WHERE key = ?1", {key});
}

// Changes the file behind the store's back. The temporary connection is closed when the statement
// ends, and a missing file is created, so it can also build databases that no store made.
void Edit(const std::filesystem::path& file, const char* sql) {
    SqliteConnection(file, SqliteConnection::Mode::ReadWriteCreate).Execute(sql);
}

class SqlitePreferenceStoreTest : public testing::Test {
protected:
    testing_support::TempDirectory directory;
    // Only a path; nothing exists there until a test or a store creates it.
    std::filesystem::path file = directory.Path() / "save.sqlite";
};

TEST_F(SqlitePreferenceStoreTest, CreatesAMarkedSaveAndItsFolders) {
    std::filesystem::path nested = directory.Path() / "data" / "station" / "save.sqlite";
    { SqlitePreferenceStore store(nested); }

    // A closed store leaves the save alone in its folder, without log or lock files. The names are
    // listed before the queries because reading a database in WAL mode can itself put files beside
    // it.
    EXPECT_EQ(FileNames(nested.parent_path()), std::set<std::string>{"save.sqlite"});
    EXPECT_EQ(QueryText(nested, "SELECT value FROM station_meta WHERE key = ?1", {"format"}), "station-save");
    EXPECT_EQ(QueryText(nested, "SELECT value FROM station_meta WHERE key = ?1", {"version"}), "1");
    EXPECT_EQ(QueryText(nested, "SELECT count(*) FROM prefs"), "0");
    // WAL mode is recorded in the database file, so a new connection reports it too.
    EXPECT_EQ(QueryText(nested, "PRAGMA journal_mode"), "wal");
}

TEST_F(SqlitePreferenceStoreTest, WritesReachTheFileOnlyWhenCommitted) {
    auto store = std::make_unique<SqlitePreferenceStore>(file);
    store->SetInt("Gold", 10);
    store->Commit();
    store->SetInt("Gold", 20);
    store->SetString("Name", "Pump");
    // The store is still open with 20 pending, yet the file shows the last commit.
    EXPECT_EQ(StoredValue(file, "Gold"), "10");
    EXPECT_EQ(StoredValue(file, "Name"), std::nullopt);

    store->Commit();
    EXPECT_EQ(StoredValue(file, "Gold"), "20");
    EXPECT_EQ(StoredValue(file, "Name"), "Pump");

    // Closing does not commit.
    store->SetInt("Gold", 30);
    store.reset();
    // The pending 30 is lost with the closed store, and the new one reads the committed 20.
    EXPECT_EQ(SqlitePreferenceStore(file).Int("Gold"), 20);
}

TEST_F(SqlitePreferenceStoreTest, CommitBlockedByAnotherWriterFailsWholeAndCanBeRetried) {
    SqlitePreferenceStore store(file);
    store.SetInt("Gold", 1);
    store.Commit();

    SqliteConnection other(file, SqliteConnection::Mode::ReadWrite);
    // Takes SQLite's single write lock at once, without changing anything, so the store's commit
    // finds it held.
    other.Execute("BEGIN IMMEDIATE");
    store.SetInt("Gold", 2);
    store.SetInt("Fuel", 3);
    try {
        store.Commit();
        FAIL() << "commit went through a held write lock";
    } catch (const SaveFileError& error) {
        EXPECT_THAT(error.what(), StartsWith(file.string() + ": cannot save ("));
        EXPECT_THAT(error.what(), HasSubstr("locked"));
    }
    // Frees the lock for the retry. The checks that follow show that neither change got through,
    // not even the new key, and that both are still pending.
    other.Execute("ROLLBACK");
    EXPECT_TRUE(store.HasUncommittedChanges());
    EXPECT_EQ(StoredValue(file, "Gold"), "1");
    EXPECT_EQ(StoredValue(file, "Fuel"), std::nullopt);

    // The same store commits again without the values being set a second time.
    store.Commit();
    EXPECT_EQ(StoredValue(file, "Gold"), "2");
    EXPECT_EQ(StoredValue(file, "Fuel"), "3");
}

TEST_F(SqlitePreferenceStoreTest, KeepsWhatWasCommittedBeforeTheProcessWasKilled) {
    // The child plays the process that dies; leaving without cleanup is possible only in a process
    // of its own, as the test runner has to live on.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        SqlitePreferenceStore store(file);
        store.SetInt("Gold", 42);
        store.Commit();
        store.SetInt("Gold", 43);
        // No destructors, no close: the log of the commit is still beside the file.
        _exit(0);
    }
    int status = 0;
    // Waiting makes sure the child and its file locks are gone before the save is opened here.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));

    // Opening recovers the commit from the log left behind: 42 was committed, 43 was not. The
    // closing of this temporary store then clears the leftover files, which the next check relies
    // on.
    EXPECT_EQ(SqlitePreferenceStore(file).Int("Gold"), 42);
    EXPECT_EQ(FileNames(directory.Path()), std::set<std::string>{"save.sqlite"});
}

TEST_F(SqlitePreferenceStoreTest, ASecondStoreOnTheSameSaveIsRefusedAtOnceAndChangesNothing) {
    auto first = std::make_unique<SqlitePreferenceStore>(file);
    first->SetInt("Gold", 1);
    first->Commit();
    // Taken while the first store is open, to show that the refused one did not alter the save
    // file.
    const std::string bytes = ReadBytes(file);
    try {
        SqlitePreferenceStore second(file);
        FAIL() << "two stores opened one save";
    } catch (const SaveFileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  file.string() + ": another Station process uses this save; nothing was changed");
        // The save itself is fine and merely in use, so the cause is not one of a bad or damaged
        // file.
        EXPECT_EQ(error.Reason(), SaveFileError::Cause::Unavailable);
    }
    EXPECT_EQ(ReadBytes(file), bytes);
    // The refusal must not have disturbed the first store, which can still commit.
    first->SetInt("Gold", 2);
    first->Commit();
    // Without this the opening below would be refused just like the second store above.
    first.reset();

    EXPECT_EQ(SqlitePreferenceStore(file).Int("Gold"), 2);
    EXPECT_EQ(FileNames(directory.Path()), std::set<std::string>{"save.sqlite"});
}

TEST_F(SqlitePreferenceStoreTest, ANewSaveClearsWhatKilledRunsLeftAndTakesNoneOfIt) {
    // The log of another save, as a save deleted by hand while it was open would leave it.
    const std::filesystem::path other = directory.Path() / "other.sqlite";
    {
        SqlitePreferenceStore store(other);
        store.SetInt("Gold", 99);
        store.Commit();
        // Copied while the other store is open, since a clean close removes the log. The copy
        // lands beside a save that does not exist yet.
        std::filesystem::copy_file(std::filesystem::path(other) += "-wal",
                                   std::filesystem::path(file) += "-wal");
    }
    std::filesystem::remove(other);
    // All but the last are names the store clears away when it makes a new save;
    // "save.sqlite.newer" only looks similar and has to survive.
    for (const char* leftover :
         {"save.sqlite-journal", "save.sqlite.new", "save.sqlite.new-wal", "save.sqlite.new-shm",
          "save.sqlite.new-Ab12Cd", "save.sqlite-lock", "save.sqlite.newer"}) {
        WriteBytes(directory.Path() / leftover, "left by a killed run");
    }

    {
        SqlitePreferenceStore store(file);
        // Had the foreign log been replayed into the new save, Gold would be 99 here.
        EXPECT_FALSE(store.HasKey("Gold"));
        store.SetInt("Fuel", 3);
        store.Commit();
    }
    EXPECT_EQ(SqlitePreferenceStore(file).Int("Fuel"), 3);
    // Not a name this store gives its drafts.
    EXPECT_EQ(FileNames(directory.Path()), (std::set<std::string>{"save.sqlite", "save.sqlite.newer"}));
}

TEST_F(SqlitePreferenceStoreTest, FloatsThatAreNotFiniteReadAsZeroWithOneLogLineEach) {
    {
        SqlitePreferenceStore store(file);
        // An ordinary float as a control: it has to come back unchanged and add no log line.
        store.SetFloat("Fine", 0.5f);
        store.SetFloat("PlusInfinity", std::numeric_limits<float>::infinity());
        store.SetFloat("MinusInfinity", -std::numeric_limits<float>::infinity());
        store.SetFloat("NotANumber", std::numeric_limits<float>::quiet_NaN());
        store.Commit();
    }
    // Reals beyond single precision, as another program may write them.
    Edit(file, "INSERT INTO prefs VALUES ('Huge', 2, 1e300), ('HugeNegative', 2, -1e300)");

    // Must exist before the store is opened, because the expected lines are logged during opening.
    CaptureLogSink log;
    SqlitePreferenceStore store(file);
    EXPECT_EQ(store.Float("Fine"), 0.5f);
    // Taken before any of the odd keys is read, so the lines found below come from loading the
    // save and not from the getters.
    const std::vector<std::string> errors = log.Errors();
    for (const char* key : {"PlusInfinity", "MinusInfinity", "NotANumber", "Huge", "HugeNegative"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store.KindOf(key), ValueKind::Float);
        // The key exists and is of the right kind, so the answer is 0 and not the caller's default
        // of -1.
        EXPECT_EQ(store.Float(key, -1.0f), 0.0f);
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [&](const std::string& line) {
                                    // The quotes are part of the search, otherwise "Huge" would
                                    // also match the line about "HugeNegative".
                                    return line.find('"' + std::string(key) + '"') != std::string::npos;
                                }),
                  1);
    }
    // One line for each of the five odd values and none for the finite one.
    EXPECT_EQ(errors.size(), 5u);
    EXPECT_TRUE(
        log.Contains("Save: \"Huge\" holds 1e+300, not a finite single-precision number; reading it as 0"));
    EXPECT_TRUE(log.Contains(
        "Save: \"NotANumber\" holds no number, not a finite single-precision number; reading it as 0"));
}

TEST(SqlitePreferenceStoreFullDiskTest, AFullDiskIsReportedAsSuchAndTheNextTryWithRoomWorks) {
    // Declared before the store, so the store closes its files before the disk is taken down.
    test::FullDisk disk;
    const std::filesystem::path file = disk.Folder() / "save.sqlite";
    // On a real tmpfs the file that uses up the room is itself in the folder; with refused writes
    // there is no such file.
    const std::set<std::string> nothing =
        disk.Mounted() ? std::set<std::string>{"filler"} : std::set<std::string>{};
    SCOPED_TRACE(disk.Mounted() ? "a full tmpfs" : "writes refused by the file layer");

    // Full before the first opening, so even creating the save has to fail.
    disk.Fill();
    try {
        SqlitePreferenceStore store(file);
        FAIL() << "created a save on a full disk";
    } catch (const SaveFileError& error) {
        EXPECT_THAT(error.what(),
                    StartsWith(file.string() + ": cannot create save file: the disk is full ("));
        EXPECT_EQ(error.Reason(), SaveFileError::Cause::DiskFull);
    }
    EXPECT_EQ(FileNames(disk.Folder()), nothing) << "no save, draft, journal or lock file may be left";

    disk.MakeRoom();
    SqlitePreferenceStore store(file);
    store.SetInt("Gold", 1);
    store.Commit();

    disk.Fill();
    store.SetInt("Gold", 2);
    // More than the journal's last block of the file system holds, so the commit needs new room.
    store.SetString("Notes", std::string(64 * 1024, 'n'));
    try {
        store.Commit();
        FAIL() << "saved on a full disk";
    } catch (const SaveFileError& error) {
        EXPECT_THAT(error.what(), StartsWith(file.string() + ": cannot save: the disk is full ("));
        EXPECT_EQ(error.Reason(), SaveFileError::Cause::DiskFull);
    }
    // The failed commit keeps both changes pending, while the file still holds the earlier value.
    EXPECT_TRUE(store.HasUncommittedChanges());
    EXPECT_EQ(StoredValue(file, "Gold"), "1");

    disk.MakeRoom();
    // Once there is room, the same store saves what was pending; nothing has to be set again.
    store.Commit();
    EXPECT_EQ(StoredValue(file, "Gold"), "2");
}

TEST_F(SqlitePreferenceStoreTest, TakesPathsWithCharactersThatMeanSomethingInUris) {
    // Read as a URI, the question mark would end the path, the hash would start a fragment and %41
    // would turn into "A".
    std::filesystem::path odd = directory.Path() / "what?is #this %41 'dir'" / "save file.sqlite";
    {
        SqlitePreferenceStore store(odd);
        store.SetString("Name", "odd");
        store.Commit();
    }
    // Reopening alone would not show a misread path, since both openings would go to the same
    // wrong file. This checks that the save lies at the literal path.
    EXPECT_TRUE(std::filesystem::exists(odd));
    EXPECT_EQ(SqlitePreferenceStore(odd).String("Name"), "odd");
}

// One way a save can be unusable, with the error expected for it.
struct BadFileCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    std::string name;
    // Called with a path where nothing exists yet; leaves the bad save there, with any files that
    // belong beside it.
    std::function<void(const std::filesystem::path&)> make;
    std::string problem;
    // The error names the file beside the save with this suffix when the trouble lies there.
    std::string reportedSuffix = "";
    // Stays at BadFile for files that are not usable Station saves and for trouble beside the
    // save; cases where a Station save is itself broken set Damaged.
    SaveFileError::Cause cause = SaveFileError::Cause::BadFile;
};

void PrintTo(const BadFileCase& badFile, std::ostream* out) {
    *out << badFile.name;
}

// The store is closed on return, so the caller can edit or cut a finished file with no store in
// the way.
void MakeSave(const std::filesystem::path& file, const std::function<void(SqlitePreferenceStore&)>& fill) {
    SqlitePreferenceStore store(file);
    fill(store);
    store.Commit();
}

std::vector<BadFileCase> BadFiles() {
    std::vector<BadFileCase> cases = {
        {"Empty", [](const auto& file) { WriteBytes(file, ""); }, "not a Station save file (file is empty)"},
        {"Garbage",
         [](const auto& file) {
             std::string bytes;
             for (int i = 0; i < 8192; ++i) {
                 // A fixed pattern, the same on each run. It starts with the bytes 0, 138 and 25,
                 // which is not how a SQLite file begins.
                 bytes += static_cast<char>((i * 7919) % 251);
             }
             WriteBytes(file, bytes);
         },
         "not a Station save file (file is not a database)"},
        {"ShortText", [](const auto& file) { WriteBytes(file, "gold=100\n"); },
         "not a Station save file (file is not a database)"},
        {"ForeignDatabase",
         [](const auto& file) {
             Edit(file,
                  "CREATE TABLE players(id INTEGER PRIMARY KEY, name TEXT);"
                  "INSERT INTO players VALUES (1, 'x');");
         },
         "not a Station save file (no station_meta table)"},
        {"ForeignFormatMarker",
         [](const auto& file) {
             // The table has the expected name and columns, so only the value of the format marker
             // gives the file away.
             Edit(file,
                  "CREATE TABLE station_meta(key TEXT PRIMARY KEY, value TEXT);"
                  "INSERT INTO station_meta VALUES ('format', 'radio-station'), ('version', '1');");
         },
         "not a Station save file (format marker is 'radio-station')"},
        {"UnknownVersion",
         [](const auto& file) {
             // Starts from a sound, empty save, so the edited version is the one thing wrong with
             // it.
             MakeSave(file, [](auto&) {});
             Edit(file, "UPDATE station_meta SET value = '2' WHERE key = 'version'");
         },
         "unsupported save version '2' (this build reads version 1)"},
        {"Truncated",
         [](const auto& file) {
             // 200 values of 200 bytes come to 40,000 bytes, enough to spread over several
             // database pages, so cutting the file in half loses whole pages.
             MakeSave(file, [](auto& store) {
                 for (int i = 0; i < 200; ++i) {
                     store.SetString("Key" + std::to_string(i), std::string(200, 'v'));
                 }
             });
             std::string bytes = ReadBytes(file);
             WriteBytes(file, bytes.substr(0, bytes.size() / 2));
         },
         "damaged save file (", "", SaveFileError::Cause::Damaged},
        {"UnknownKind",
         [](const auto& file) {
             MakeSave(file, [](auto&) {});
             Edit(file, "INSERT INTO prefs VALUES ('Gold', 9, 100)");
         },
         "damaged save file (key 'Gold' has unknown kind '9')", "", SaveFileError::Cause::Damaged},
        {"ValueOfAnotherKind",
         [](const auto& file) {
             MakeSave(file, [](auto&) {});
             // Kind 1 is int, as the expected message says, but the value is text that cannot be
             // turned into a number.
             Edit(file, "INSERT INTO prefs VALUES ('Gold', 1, 'lots')");
         },
         "damaged save file (key 'Gold' of kind int holds text)", "", SaveFileError::Cause::Damaged},
        {"IntBeyond32Bits",
         [](const auto& file) {
             MakeSave(file, [](auto&) {});
             // 4294967296 is 2 to the power of 32, one more than 32 bits can hold; cut down to 32
             // bits it would silently become 0.
             Edit(file, "INSERT INTO prefs VALUES ('Gold', 1, 4294967296)");
         },
         "damaged save file (key 'Gold' holds 4294967296, beyond 32 bits)", "",
         SaveFileError::Cause::Damaged},
        {"Folder", [](const auto& file) { std::filesystem::create_directory(file); },
         "not a Station save file (it is not a regular file)"},
        {"GarbageRollbackJournal",
         [](const auto& file) {
             MakeSave(file, [](auto&) {});
             // The save itself is sound. The trouble is the file beside it, so the error has to
             // name that one, by way of the suffix.
             WriteBytes(std::filesystem::path(file) += "-journal", std::string(3000, '\x5a'));
         },
         "a rollback journal beside the save that Station does not replay; ", "-journal"},
        {"WriteAheadLogThatIsAFolder",
         [](const auto& file) {
             MakeSave(file, [](auto&) {});
             // A folder where SQLite expects its log file; again the save is sound and the error
             // names the log's path.
             std::filesystem::create_directory(std::filesystem::path(file) += "-wal");
         },
         "the save's write-ahead log cannot be used (", "-wal"},
    };
    // The shared damaged saves must be refused here as well, when no salvage is asked for; each
    // counts as damaged and is reported under the save's own name.
    for (const test::DamagedSave& damaged : test::DamagedSaves()) {
        cases.push_back({damaged.name, damaged.make, damaged.problem, "", SaveFileError::Cause::Damaged});
    }
    return cases;
}

class BadSaveFileTest : public testing::TestWithParam<BadFileCase> {
protected:
    testing_support::TempDirectory directory;
    std::filesystem::path file = directory.Path() / "save.sqlite";
};

TEST_P(BadSaveFileTest, IsReportedByNameAndLeftUntouched) {
    GetParam().make(file);
    std::string bytes = ReadBytes(file);
    // Listed after the bad save is made, so files that its making left beside it count as the
    // starting state.
    std::set<std::string> names = FileNames(directory.Path());

    try {
        SqlitePreferenceStore store(file);
        FAIL() << "opened a bad save file";
    } catch (const SaveFileError& error) {
        const std::filesystem::path reported = std::filesystem::path(file) += GetParam().reportedSuffix;
        EXPECT_THAT(error.what(), StartsWith(reported.string() + ": " + GetParam().problem));
        // SQLite speaks of a "readonly" database when a write is refused; such a text would hide
        // the real problem from the reader.
        EXPECT_THAT(error.what(), Not(HasSubstr("readonly")));
        EXPECT_EQ(error.File(), reported);
        EXPECT_EQ(error.Reason(), GetParam().cause);
    }
    // Without permission to salvage, even a damaged save stays byte for byte as it was, and no
    // file is added or removed.
    EXPECT_EQ(ReadBytes(file), bytes);
    EXPECT_EQ(FileNames(directory.Path()), names);
}

INSTANTIATE_TEST_SUITE_P(Files, BadSaveFileTest, testing::ValuesIn(BadFiles()),
                         [](const testing::TestParamInfo<BadFileCase>& info) { return info.param.name; });

class DamagedSaveTest : public testing::TestWithParam<test::DamagedSave> {
protected:
    testing_support::TempDirectory directory;
    std::filesystem::path file = directory.Path() / "save.sqlite";
};

TEST_P(DamagedSaveTest, IsMovedAsideWholeAndANewSaveStartsFromWhatCanBeRead) {
    GetParam().make(file);
    // Kept for comparison with the file that is moved aside, which has to be the damaged save
    // unchanged.
    const std::string bytes = ReadBytes(file);

    CaptureLogSink log;
    {
        // The second argument permits the salvage; opened without it, the same saves are refused
        // in the suite above.
        SqlitePreferenceStore store(file, SqlitePreferenceStore::IfDamaged::StartFromWhatCanBeRead);
        EXPECT_EQ(store.Int("GoldCount"), test::DAMAGED_SAVE_GOLD);
        // Writes 40 over the salvaged 35. The update has to go through in the new save, so a
        // faulty index, column type or trigger must not have been carried over.
        store.SetInt("GoldCount", test::DAMAGED_SAVE_GOLD + 5);
        store.Commit();
    }
    std::set<std::string> names = FileNames(directory.Path());
    // Exactly the new save and the one moved aside. It has to stop the test on failure, because
    // the first remaining name is dereferenced below.
    ASSERT_EQ(names.size(), 2u) << testing::PrintToString(names) << testing::PrintToString(log.Texts());
    names.erase("save.sqlite");
    const std::filesystem::path movedTo = directory.Path() / *names.begin();
    // The suffix is eight digits, a dash and six digits.
    EXPECT_THAT(movedTo.filename().string(),
                testing::MatchesRegex("save\\.sqlite\\.damaged-[0-9]{8}-[0-9]{6}"));
    EXPECT_EQ(ReadBytes(movedTo), bytes);
    const std::vector<std::string> lines = log.Texts();
    // The whole rescue is told in one line, which names the problem, the new place of the old file
    // and how many entries were kept.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], StartsWith(file.string() + ": " + GetParam().problem));
    EXPECT_THAT(lines[0], HasSubstr("; moved it aside as " + movedTo.string() +
                                    " and started again from what could be read: 1 entry"));

    // The new save is sound: it opens without help and keeps what was written to it.
    EXPECT_EQ(SqlitePreferenceStore(file).Int("GoldCount"), test::DAMAGED_SAVE_GOLD + 5);
}

// Runs on the shared list directly, since the other bad files either are not Station saves or are
// damaged in ways that this test's expected gold value does not fit.
INSTANTIATE_TEST_SUITE_P(Saves, DamagedSaveTest, testing::ValuesIn(test::DamagedSaves()),
                         [](const testing::TestParamInfo<test::DamagedSave>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace engine
