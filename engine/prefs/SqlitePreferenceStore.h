#pragma once

#include <filesystem>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/SqliteConnection.h"
#include "engine/prefs/SqliteStatement.h"

namespace engine {

// The saved game in one SQLite file. Everything is read into memory on opening; each Commit writes the
// changed and deleted keys in one transaction, so a killed process leaves either all of a frame's
// writes or none of them.
//
// Destruction closes the file without committing: writes since the last Commit are dropped. The World
// commits at frame end and at shutdown, and a store torn down any other way (an exception unwinding
// out of a frame) holds a half-done frame that must not be saved.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Opens the save at `file`, or creates an empty one (with its folders) when there is none. Throws
    // SaveFileError when the file is not a Station save, is of an unknown version, is damaged or cannot be
    // opened; the file is then left exactly as it was.
    explicit SqlitePreferenceStore(std::filesystem::path file);

private:
    // Throws SaveFileError when the file cannot be written (disk full, locked by another process).
    void WriteChanges(std::span<const Change> changes) override;

    std::filesystem::path file;
    SqliteConnection connection;
    // Prepared once, reused for every commit; declared after the connection so they are finalised first.
    SqliteStatement begin;
    SqliteStatement commit;
    SqliteStatement rollback;
    SqliteStatement upsert;
    SqliteStatement remove;
};

}  // namespace engine
