#include "engine/prefs/SqlitePreferenceStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/SaveFileError.h"
#include "engine/prefs/SqliteConnection.h"
#include "tests/engine/prefs/TempDirectory.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::set<std::string> FileNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Reads the file through a connection of its own, as another process would see it.
std::optional<std::string> QueryText(const std::filesystem::path& file, const char* sql,
                                     std::initializer_list<std::string_view> parameters = {}) {
    SqliteConnection connection(file, SqliteConnection::Mode::ReadOnly);
    SqliteStatement query = connection.Prepare(sql);
    int index = 0;
    for (std::string_view parameter : parameters) {
        query.Bind(++index, parameter);
    }
    if (!query.Step()) {
        return std::nullopt;
    }
    return query.ColumnText(0);
}

std::optional<std::string> StoredValue(const std::filesystem::path& file, const std::string& key) {
    return QueryText(file, "SELECT value FROM prefs WHERE key = ?1", {key});
}

void Edit(const std::filesystem::path& file, const char* sql) {
    SqliteConnection(file, SqliteConnection::Mode::ReadWriteCreate).Execute(sql);
}

class SqlitePreferenceStoreTest : public testing::Test {
protected:
    test::TempDirectory directory;
    std::filesystem::path file = directory.Path() / "save.sqlite";
};

TEST_F(SqlitePreferenceStoreTest, CreatesAMarkedSaveAndItsFolders) {
    std::filesystem::path nested = directory.Path() / "data" / "station" / "save.sqlite";
    { SqlitePreferenceStore store(nested); }

    EXPECT_EQ(FileNames(nested.parent_path()), std::set<std::string>{"save.sqlite"});
    EXPECT_EQ(QueryText(nested, "SELECT value FROM station_meta WHERE key = ?1", {"format"}), "station-save");
    EXPECT_EQ(QueryText(nested, "SELECT value FROM station_meta WHERE key = ?1", {"version"}), "1");
    EXPECT_EQ(QueryText(nested, "SELECT count(*) FROM prefs"), "0");
    EXPECT_EQ(QueryText(nested, "PRAGMA journal_mode"), "wal");
}

TEST_F(SqlitePreferenceStoreTest, WritesReachTheFileOnlyWhenCommitted) {
    auto store = std::make_unique<SqlitePreferenceStore>(file);
    store->SetInt("Gold", 10);
    store->Commit();
    store->SetInt("Gold", 20);
    store->SetString("Name", "Pump");
    EXPECT_EQ(StoredValue(file, "Gold"), "10");
    EXPECT_EQ(StoredValue(file, "Name"), std::nullopt);

    store->Commit();
    EXPECT_EQ(StoredValue(file, "Gold"), "20");
    EXPECT_EQ(StoredValue(file, "Name"), "Pump");

    // Closing does not commit.
    store->SetInt("Gold", 30);
    store.reset();
    EXPECT_EQ(SqlitePreferenceStore(file).Int("Gold"), 20);
}

TEST_F(SqlitePreferenceStoreTest, CommitBlockedByAnotherWriterFailsWholeAndCanBeRetried) {
    SqlitePreferenceStore store(file);
    store.SetInt("Gold", 1);
    store.Commit();

    SqliteConnection other(file, SqliteConnection::Mode::ReadWrite);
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
    other.Execute("ROLLBACK");
    EXPECT_TRUE(store.HasUncommittedChanges());
    EXPECT_EQ(StoredValue(file, "Gold"), "1");
    EXPECT_EQ(StoredValue(file, "Fuel"), std::nullopt);

    store.Commit();
    EXPECT_EQ(StoredValue(file, "Gold"), "2");
    EXPECT_EQ(StoredValue(file, "Fuel"), "3");
}

TEST_F(SqlitePreferenceStoreTest, KeepsWhatWasCommittedBeforeTheProcessWasKilled) {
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
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));

    EXPECT_EQ(SqlitePreferenceStore(file).Int("Gold"), 42);
}

TEST_F(SqlitePreferenceStoreTest, TakesPathsWithCharactersThatMeanSomethingInUris) {
    std::filesystem::path odd = directory.Path() / "what?is #this %41 'dir'" / "save file.sqlite";
    {
        SqlitePreferenceStore store(odd);
        store.SetString("Name", "odd");
        store.Commit();
    }
    EXPECT_TRUE(std::filesystem::exists(odd));
    EXPECT_EQ(SqlitePreferenceStore(odd).String("Name"), "odd");
}

struct BadFileCase {
    std::string name;
    std::function<void(const std::filesystem::path&)> make;
    std::string problem;
};

void PrintTo(const BadFileCase& badFile, std::ostream* out) {
    *out << badFile.name;
}

void MakeSave(const std::filesystem::path& file, const std::function<void(SqlitePreferenceStore&)>& fill) {
    SqlitePreferenceStore store(file);
    fill(store);
    store.Commit();
}

std::vector<BadFileCase> BadFiles() {
    return {
        {"Empty", [](const auto& file) { WriteBytes(file, ""); }, "not a Station save file (file is empty)"},
        {"Garbage",
         [](const auto& file) {
             std::string bytes;
             for (int i = 0; i < 8192; ++i) {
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
             Edit(file,
                  "CREATE TABLE station_meta(key TEXT PRIMARY KEY, value TEXT);"
                  "INSERT INTO station_meta VALUES ('format', 'radio-station'), ('version', '1');");
         },
         "not a Station save file (format marker is 'radio-station')"},
        {"UnknownVersion",
         [](const auto& file) {
             MakeSave(file, [](auto&) {});
             Edit(file, "UPDATE station_meta SET value = '2' WHERE key = 'version'");
         },
         "unsupported save version '2' (this build reads version 1)"},
        {"Truncated",
         [](const auto& file) {
             MakeSave(file, [](auto& store) {
                 for (int i = 0; i < 200; ++i) {
                     store.SetString("Key" + std::to_string(i), std::string(200, 'v'));
                 }
             });
             std::string bytes = ReadBytes(file);
             WriteBytes(file, bytes.substr(0, bytes.size() / 2));
         },
         "damaged save file ("},
        {"UnknownKind",
         [](const auto& file) {
             MakeSave(file, [](auto&) {});
             Edit(file, "INSERT INTO prefs VALUES ('Gold', 9, 100)");
         },
         "damaged save file (key 'Gold' has unknown kind '9')"},
        {"ValueOfAnotherKind",
         [](const auto& file) {
             MakeSave(file, [](auto&) {});
             Edit(file, "INSERT INTO prefs VALUES ('Gold', 1, 'lots')");
         },
         "damaged save file (key 'Gold' of kind int holds text)"},
        {"IntBeyond32Bits",
         [](const auto& file) {
             MakeSave(file, [](auto&) {});
             Edit(file, "INSERT INTO prefs VALUES ('Gold', 1, 4294967296)");
         },
         "damaged save file (key 'Gold' holds 4294967296, beyond 32 bits)"},
    };
}

class BadSaveFileTest : public testing::TestWithParam<BadFileCase> {
protected:
    test::TempDirectory directory;
    std::filesystem::path file = directory.Path() / "save.sqlite";
};

TEST_P(BadSaveFileTest, IsReportedByNameAndLeftUntouched) {
    GetParam().make(file);
    std::string bytes = ReadBytes(file);
    std::set<std::string> names = FileNames(directory.Path());

    try {
        SqlitePreferenceStore store(file);
        FAIL() << "opened a bad save file";
    } catch (const SaveFileError& error) {
        EXPECT_THAT(error.what(), StartsWith(file.string() + ": " + GetParam().problem));
        EXPECT_EQ(error.File(), file);
    }
    EXPECT_EQ(ReadBytes(file), bytes);
    EXPECT_EQ(FileNames(directory.Path()), names);
}

INSTANTIATE_TEST_SUITE_P(Files, BadSaveFileTest, testing::ValuesIn(BadFiles()),
                         [](const testing::TestParamInfo<BadFileCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
