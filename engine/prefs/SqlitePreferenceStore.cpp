#include "engine/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <limits>
#include <map>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/SaveFileReader.h"
#include "engine/prefs/SaveFileRepair.h"
#include "engine/prefs/SaveFileSchema.h"
#include "engine/prefs/SqliteError.h"

namespace engine {
namespace {

// How long a commit waits for another program to let go of the file; a frame cannot wait long.
constexpr int BUSY_TIMEOUT_MS = 200;

// The write-ahead log is folded back into the save whenever it holds this many pages, and cut back to
// JOURNAL_SIZE_LIMIT bytes after each fold. SQLite's own defaults (a thousand pages, no limit) let the log
// of one run stand at megabytes, which fills a small disk.
constexpr int CHECKPOINT_PAGES = 32;
constexpr int JOURNAL_SIZE_LIMIT = 64 * 1024;
// Frames without a change after which the log is folded back and emptied: a few seconds of play at 60
// frames a second, so that a run that stops, or is killed, while nothing happens leaves no log behind.
constexpr int IDLE_FRAMES_BEFORE_CHECKPOINT = 180;

// Written and rolled back when the save is opened; never committed, so no game key can meet it.
constexpr std::string_view WRITE_CHECK_KEY = "station.write-check";

// Makes the save's folder when it is missing, so that the lock file can be put beside the save.
const std::filesystem::path& InExistingFolder(const std::filesystem::path& file) {
    if (!file.has_filename()) {
        throw SaveFileError(file, "the save path names a folder, not a file");
    }
    std::error_code error;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
    }
    if (SaveFileError::DiskFull(error)) {
        throw SaveFileError(file, "cannot create the save's folder: the disk is full",
                            SaveFileError::Cause::DiskFull);
    }
    if (error) {
        throw SaveFileError(file, "cannot create the save's folder (" + error.message() + ")");
    }
    return file;
}

// Why a save that read well cannot be written: the disk, another program, the file's permissions, or
// something in the file itself.
SaveFileError CannotWrite(const std::filesystem::path& file, const SqliteError& error) {
    const std::string reason = std::string(" (") + error.what() + ")";
    if (error.DiskFull()) {
        return SaveFileError(file, "cannot open save file for writing: the disk is full" + reason,
                             SaveFileError::Cause::DiskFull);
    }
    switch (error.PrimaryCode()) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return SaveFileError(file, "another program is writing the save file" + reason,
                                 SaveFileError::Cause::Unavailable);
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return SaveFileError(file, "cannot open save file for writing" + reason);
        default:
            return SaveFileError(file, "damaged save file (it cannot be written:" + reason.substr(1) + ")",
                                 SaveFileError::Cause::Damaged);
    }
}

// Whether a row of (kind, value) holds `value` with its kind, as SaveFileReader reads it.
bool ReadsBackAs(const SqliteStatement& row, const PreferenceStore::Value& value) {
    const auto kind = static_cast<ValueKind>(value.index());
    if (row.ColumnType(0) != SQLITE_INTEGER || SaveFileSchema::KindFromCode(row.ColumnInt(0)) != kind) {
        return false;
    }
    switch (kind) {
        case ValueKind::Int:
            return row.ColumnType(1) == SQLITE_INTEGER && row.ColumnInt(1) == std::get<std::int32_t>(value);
        case ValueKind::Float:
            return row.ColumnType(1) == SQLITE_FLOAT && row.ColumnDouble(1) == std::get<float>(value);
        case ValueKind::Text:
            return row.ColumnType(1) == SQLITE_TEXT && row.ColumnText(1) == std::get<std::string>(value);
    }
    return false;
}

// One salvaged value a key, the last one read winning, in key order.
std::vector<SaveFileReader::Entry> OnePerKey(std::vector<SaveFileReader::Entry> entries) {
    std::map<std::string, PreferenceStore::Value> byKey;
    for (auto& [key, value] : entries) {
        byKey.insert_or_assign(std::move(key), std::move(value));
    }
    return {std::make_move_iterator(byKey.begin()), std::make_move_iterator(byKey.end())};
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path, IfDamaged ifDamaged)
    : file_(std::move(path)), lock_(InExistingFolder(file_)) {
    std::error_code error;
    bool exists = std::filesystem::exists(file_, error);
    if (error) {
        throw SaveFileError(file_, "cannot open save file (" + error.message() + ")");
    }
    if (!exists) {
        SaveFileSchema::Create(file_);
    }
    try {
        Open();
    } catch (const SaveFileError& damage) {
        if (ifDamaged == IfDamaged::Refuse || damage.Reason() != SaveFileError::Cause::Damaged) {
            throw;
        }
        CloseForWriting();
        StartFromWhatCanBeRead(damage);
    }
}

void SqlitePreferenceStore::Open() {
    std::vector<SaveFileReader::Entry> entries = SaveFileReader::Read(file_);
    try {
        OpenForWriting();
        ProveWritable();
    } catch (const SqliteError& sqliteError) {
        CloseForWriting();
        throw CannotWrite(file_, sqliteError);
    } catch (const SaveFileError&) {
        CloseForWriting();
        throw;
    }
    for (auto& [key, value] : entries) {
        Restore(std::move(key), std::move(value));
    }
}

void SqlitePreferenceStore::OpenForWriting() {
    connection_ = SqliteConnection(file_, SqliteConnection::Mode::ReadWrite);
    connection_.SetBusyTimeout(BUSY_TIMEOUT_MS);
    // With write-ahead logging this still never loses a commit on a crash, only on power loss.
    connection_.Execute("PRAGMA synchronous = NORMAL");
    connection_.Execute(("PRAGMA wal_autocheckpoint = " + std::to_string(CHECKPOINT_PAGES)).c_str());
    connection_.Execute(("PRAGMA journal_size_limit = " + std::to_string(JOURNAL_SIZE_LIMIT)).c_str());
    begin_ = connection_.Prepare("BEGIN IMMEDIATE");
    commit_ = connection_.Prepare("COMMIT");
    rollback_ = connection_.Prepare("ROLLBACK");
    upsert_ = connection_.Prepare(SaveFileSchema::UPSERT);
    remove_ = connection_.Prepare("DELETE FROM prefs WHERE key = ?1");
    select_ = connection_.Prepare("SELECT kind, value FROM prefs WHERE key = ?1");
    checkpoint_ = connection_.Prepare("PRAGMA wal_checkpoint(TRUNCATE)");
}

// A value of each kind written and read back inside a transaction that is rolled back: whatever would make
// the run's saves fail (a file SQLite keeps read-only, a lock held by another program) fails here, before
// play, and a value that would come back changed is caught.
void SqlitePreferenceStore::ProveWritable() {
    const Value probes[] = {std::numeric_limits<std::int32_t>::min(), 0.5f, std::string("check")};
    begin_.Run();
    try {
        for (const Value& probe : probes) {
            upsert_.Bind(1, WRITE_CHECK_KEY);
            SaveFileSchema::BindValue(upsert_, probe);
            upsert_.Run();
            select_.Bind(1, WRITE_CHECK_KEY);
            const bool same = select_.Step() && ReadsBackAs(select_, probe);
            select_.Reset();
            if (!same) {
                throw SaveFileError(file_,
                                    "damaged save file (a " +
                                        std::string(ValueKindName(static_cast<ValueKind>(probe.index()))) +
                                        " written to it does not read back as written)",
                                    SaveFileError::Cause::Damaged);
            }
        }
    } catch (const SaveFileError&) {
        rollback_.Run();
        throw;
    }
    rollback_.Run();
}

void SqlitePreferenceStore::CloseForWriting() {
    checkpoint_ = {};
    select_ = {};
    remove_ = {};
    upsert_ = {};
    rollback_ = {};
    commit_ = {};
    begin_ = {};
    connection_ = {};
}

void SqlitePreferenceStore::StartFromWhatCanBeRead(const SaveFileError& damage) {
    const SaveFileReader::Salvage salvage = SaveFileReader::ReadWhatCanBeRead(file_);
    const std::vector<SaveFileReader::Entry> entries = OnePerKey(salvage.entries);
    const std::filesystem::path movedTo = SaveFileRepair::MoveAside(file_);
    try {
        SaveFileSchema::Create(file_, entries);
        Open();
    } catch (...) {
        CloseForWriting();
        std::error_code ignored;
        std::filesystem::remove(file_, ignored);
        SaveFileRepair::MoveBack(movedTo, file_);
        throw;
    }
    std::string lost;
    if (salvage.skipped > 0) {
        lost += ", " + std::to_string(salvage.skipped) + " unreadable entries left out";
    }
    if (salvage.cutShort) {
        lost += ", the rest of the file could not be read";
    }
    Log::Info(std::string(damage.what()) + "; moved it aside as " + movedTo.string() +
              " and started again from what could be read: " + std::to_string(entries.size()) +
              (entries.size() == 1 ? " entry" : " entries") + lost);
}

void SqlitePreferenceStore::WriteChanges(std::span<const Change> changes) {
    if (changes.empty()) {
        if (logHoldsFrames_ && ++idleFrames_ >= IDLE_FRAMES_BEFORE_CHECKPOINT) {
            FoldLogBack();
        }
        return;
    }
    idleFrames_ = 0;
    try {
        begin_.Run();
        for (const Change& change : changes) {
            SqliteStatement& statement = change.value != nullptr ? upsert_ : remove_;
            statement.Bind(1, change.key);
            if (change.value != nullptr) {
                SaveFileSchema::BindValue(statement, *change.value);
            }
            statement.Run();
        }
        commit_.Run();
        logHoldsFrames_ = true;
    } catch (const SqliteError& sqliteError) {
        if (connection_.InTransaction()) {
            try {
                rollback_.Run();
            } catch (const SqliteError& rollbackError) {
                // The failure that stopped the commit is the one the caller hears about.
                Log::Error(file_.string() + ": rollback after a failed save failed (" + rollbackError.what() +
                           ")");
            }
        }
        if (sqliteError.DiskFull()) {
            throw SaveFileError(file_,
                                std::string("cannot save: the disk is full (") + sqliteError.what() + ")",
                                SaveFileError::Cause::DiskFull);
        }
        throw SaveFileError(file_, std::string("cannot save (") + sqliteError.what() + ")",
                            SaveFileError::Cause::Unavailable);
    }
}

void SqlitePreferenceStore::FoldLogBack() {
    try {
        checkpoint_.Run();
        logHoldsFrames_ = false;
    } catch (const SqliteError&) {
        // The log keeps what the save does not hold yet, and the next commit's fold or the next idle
        // moment tries again; a save that fails for good is reported by the commits.
    }
    idleFrames_ = 0;
}

}  // namespace engine
