#pragma once

#include <filesystem>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/SaveFileError.h"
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
    enum class IfDamaged {
        // Refuse the save, leaving it exactly as it is.
        Refuse,
        // Move it aside (SaveFileRepair) and start a new save from what can still be read of it.
        StartFromWhatCanBeRead,
    };

    // Opens the save at `file`, or creates an empty one (with its folders) when there is none. Opening
    // proves that the whole run can be saved: the file passes the full integrity check, has header versions
    // SQLite writes and exactly Station's layout, and a write of each kind, rolled back, reads back as
    // written. Throws SaveFileError when another process uses the save (unavailable) or the disk is full
    // (disk full), or when the file is not a Station save, is of an unknown version, cannot be opened, or
    // is damaged or cannot be written (damaged, unless `ifDamaged` says to start again from it); the file
    // is then left exactly as it was.
    explicit SqlitePreferenceStore(std::filesystem::path file, IfDamaged ifDamaged = IfDamaged::Refuse);

private:
    // Reads the save, opens it for writing and proves the writes; the values are kept only when all of it
    // works.
    void Open();
    void OpenForWriting();
    void ProveWritable();
    void CloseForWriting();
    void StartFromWhatCanBeRead(const SaveFileError& damage);
    // Folds the write-ahead log back into the save and empties it, as far as it can.
    void FoldLogBack();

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
    SqliteStatement select_;
    SqliteStatement checkpoint_;
    // Whether commits went to the log since it was last emptied, and frames since the last change.
    bool logHoldsFrames_ = false;
    int idleFrames_ = 0;
};

}  // namespace engine
