#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/prefs/ValueKind.h"

namespace engine {

// The layout of a save file: `station_meta(key, value)` marks the file as ours and carries its format
// version; `prefs(key, kind, value)` holds one preference a row.
class SaveFileSchema {
public:
    static constexpr std::string_view FORMAT = "station-save";
    static constexpr std::string_view VERSION = "1";
    // The files SQLite keeps beside a database: its write-ahead log, the log's index and a rollback journal.
    static constexpr std::array<std::string_view, 3> JOURNAL_SUFFIXES = {"-wal", "-shm", "-journal"};

    // Creates an empty save at `file`, whose folder exists and where no file is. Call while holding the
    // save's lock (SaveFileLock): it first clears what killed runs left there (drafts, and the journal
    // files of a save that is gone). The save is built under a draft name no other process uses, read
    // back and checked, and only then renamed into place, so the name never shows a half-made save; a
    // draft that cannot be finished is removed. Throws SaveFileError, as unavailable when the disk is full.
    static void Create(const std::filesystem::path& file);

    // The number stored in prefs.kind; part of the file format, so never renumber.
    static std::int64_t KindCode(ValueKind kind);
    static std::optional<ValueKind> KindFromCode(std::int64_t code);
};

}  // namespace engine
