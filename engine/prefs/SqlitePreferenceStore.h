#pragma once

#include <filesystem>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/SaveFileLock.h"
#include "engine/prefs/SqliteConnection.h"
#include "engine/prefs/SqliteStatement.h"

namespace engine {

// The saved game in one SQLite file. Everything is read into memory on opening; each Commit writes the
// changed and deleted keys in one transaction, so a killed process leaves either all of a frame's
// writes or none of them. One store at a time uses a save: it holds the save's lock from opening to
// destruction, and a second store (in this process or another) is refused at once.
//
// Destruction closes the file without committing: writes since the last Commit are dropped. The World
// commits at frame end and at shutdown, and a store torn down any other way (an exception unwinding
// out of a frame) holds a half-done frame that must not be saved.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Opens the save at `file`, or creates an empty one (with its folders) when there is none. Throws
    // SaveFileError when another process uses the save or the disk is full (as unavailable), or when the
    // file is not a Station save, is of an unknown version, is damaged or cannot be opened; the file is
    // then left exactly as it was.
    explicit SqlitePreferenceStore(std::filesystem::path file);

private:
    // Throws SaveFileError, as unavailable, when the file cannot be written (disk full, locked by another
    // program).
    void WriteChanges(std::span<const Change> changes) override;

    std::filesystem::path file_;
    // Taken before the file is looked at and let go after it is closed.
    SaveFileLock lock_;
    SqliteConnection connection_;
    // Prepared once, reused for every commit; declared after the connection so they are finalised first.
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
    SqliteStatement upsert_;
    SqliteStatement remove_;
};

}  // namespace engine
