#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/prefs/SqliteConnection.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/support/FileBytes.h"

// Saves that read well through a quick look but cannot be written or read back soundly. Shared by the
// store's tests and the command line's, which are built apart; hence all in this header.
namespace engine::test {

// What each damaged save holds apart from its damage, where the damage leaves it readable.
inline constexpr int DAMAGED_SAVE_GOLD = 35;

struct DamagedSave {
    std::string name;
    std::function<void(const std::filesystem::path&)> make;
    // The start of what is wrong, after "<file>: ".
    std::string problem;
};

inline void PrintTo(const DamagedSave& save, std::ostream* out) {
    *out << save.name;
}

using testing_support::FileBytes;

inline void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

inline void MakeGoodSave(const std::filesystem::path& file) {
    SqlitePreferenceStore store(file);
    store.SetInt("GoldCount", DAMAGED_SAVE_GOLD);
    store.Commit();
}

// Immutable, so that no journal files are left beside the save.
inline int QueryInt(const std::filesystem::path& file, const char* sql) {
    SqliteConnection connection(file, SqliteConnection::Mode::Immutable);
    SqliteStatement query = connection.Prepare(sql);
    query.Step();
    return static_cast<int>(query.ColumnInt(0));
}

// A key in the index of prefs no longer matches its row: the quick check passes, the full one does not,
// and the first write that goes through the index fails.
inline void BreakKeyIndex(const std::filesystem::path& file) {
    MakeGoodSave(file);
    const int pageSize = QueryInt(file, "PRAGMA page_size");
    const int indexPage =
        QueryInt(file, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'");
    std::string bytes = FileBytes(file);
    const std::size_t start = static_cast<std::size_t>(indexPage - 1) * static_cast<std::size_t>(pageSize);
    const std::size_t key = bytes.find("GoldCount", start);
    if (key == std::string::npos || key >= start + static_cast<std::size_t>(pageSize)) {
        throw std::logic_error("the key is not in the index page");
    }
    bytes[key + 8] = 'u';
    WriteFileBytes(file, bytes);
}

inline void SetHeaderByte(const std::filesystem::path& file, std::size_t offset, char value) {
    MakeGoodSave(file);
    std::string bytes = FileBytes(file);
    bytes[offset] = value;
    WriteFileBytes(file, bytes);
}

// The value column declared REAL: every int written to it comes back as a real.
inline void MakeSaveWithRealValues(const std::filesystem::path& file) {
    SqliteConnection(file, SqliteConnection::Mode::ReadWriteCreate)
        .Execute(
            "CREATE TABLE station_meta(key TEXT PRIMARY KEY, value TEXT);"
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value REAL);"
            "INSERT INTO station_meta VALUES ('format', 'station-save'), ('version', '1');"
            "INSERT INTO prefs VALUES ('GoldCount', 1, 35);"
            "PRAGMA journal_mode = WAL;");
}

inline std::vector<DamagedSave> DamagedSaves() {
    return {
        {"IndexOnlyTheFullCheckFindsBroken", BreakKeyIndex, "damaged save file (row 1 missing from index"},
        {"HeaderWriteVersion3", [](const auto& file) { SetHeaderByte(file, 18, 3); },
         "damaged save file (its header gives write version 3 at byte 18, where SQLite writes 1 or 2)"},
        {"HeaderReadVersion3", [](const auto& file) { SetHeaderByte(file, 19, 3); },
         "damaged save file (its header gives read version 3 at byte 19, where SQLite writes 1 or 2)"},
        {"RealValueColumn", MakeSaveWithRealValues,
         "damaged save file (the table 'prefs' is not as Station makes it: 'CREATE TABLE prefs(key TEXT "
         "PRIMARY "
         "KEY, kind INTEGER NOT NULL, value REAL)')"},
        {"Trigger",
         [](const auto& file) {
             MakeGoodSave(file);
             SqliteConnection(file, SqliteConnection::Mode::ReadWrite)
                 .Execute(
                     "CREATE TRIGGER no_saves BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END");
         },
         "damaged save file (it holds the trigger 'no_saves', which Station does not make)"},
    };
}

}  // namespace engine::test
