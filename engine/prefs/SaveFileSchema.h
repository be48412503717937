#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/ValueKind.h"

namespace engine {

class SqliteStatement;

// The layout of a save file: `station_meta(key, value)` marks the file as ours and carries its format
// version; `prefs(key, kind, value)` holds one preference a row.
class SaveFileSchema {
public:
    static constexpr std::string_view FORMAT = "station-save";
    static constexpr std::string_view VERSION = "1";
    // The files SQLite keeps beside a database: its write-ahead log, the log's index and a rollback journal.
    static constexpr std::array<std::string_view, 3> JOURNAL_SUFFIXES = {"-wal", "-shm", "-journal"};
    // The two tables in the words that SQLite keeps in sqlite_master. A save is written soundly only with
    // exactly these: another column type (a REAL value column turns every int into a real), a constraint or
    // a trigger makes the game's own writes fail or come back changed.
    static constexpr std::string_view META_TABLE =
        "CREATE TABLE station_meta(key TEXT PRIMARY KEY, value TEXT)";
    static constexpr std::string_view PREFS_TABLE =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)";

    // Creates an empty save at `file`, whose folder exists and where no file is. Call while holding the
    // save's lock (SaveFileLock): it first clears what killed runs left there (drafts, and the journal
    // files of a save that is gone). The save is built under a draft name no other process uses, read
    // back and checked, and only then renamed into place, so the name never shows a half-made save; a
    // draft that cannot be finished is removed. The new save holds `entries` (none for a fresh start).
    // Throws SaveFileError, as disk full when the disk is full.
    static void Create(const std::filesystem::path& file,
                       std::span<const std::pair<std::string, PreferenceStore::Value>> entries = {});

    // Writes one preference: parameters 1 (key), 2 (kind) and 3 (value).
    static constexpr std::string_view UPSERT =
        "INSERT INTO prefs(key, kind, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
    // Binds parameters 2 (kind) and 3 (value) of UPSERT.
    static void BindValue(SqliteStatement& upsert, const PreferenceStore::Value& value);

    // The number stored in prefs.kind; part of the file format, so never renumber.
    static std::int64_t KindCode(ValueKind kind);
    static std::optional<ValueKind> KindFromCode(std::int64_t code);
};

}  // namespace engine
