/*
 * Reads a whole save into memory on opening and afterwards writes back batches of changes. The
 * constructor prepares the folder, takes the lock, creates the file when it is absent, reads it,
 * and then opens the writable connection and prepares the statements. WriteChanges reuses those
 * statements to run each batch as a single transaction. SQLite failures in either place reach the
 * caller as SaveFileError.
 */
#include "engine/prefs/SqlitePreferenceStore.h"

#include <string>
#include <system_error>
#include <utility>

#include "engine/log/Log.h"
#include "engine/prefs/SaveFileError.h"
#include "engine/prefs/SaveFileReader.h"
#include "engine/prefs/SaveFileSchema.h"
#include "engine/prefs/SqliteError.h"

namespace engine {
namespace {

// How long a commit waits for another program to let go of the file; a frame cannot wait long.
constexpr int BUSY_TIMEOUT_MS = 200;

// Binds parameters 2 (kind) and 3 (value) of the upsert.
void BindValue(SqliteStatement& statement, const PreferenceStore::Value& value) {
    // The variant's index is taken as the kind, so the alternatives of Value must stay in the
    // order of ValueKind: index 1 means Float and is read as a float. With the orders out of step,
    // std::get would throw.
    auto kind = static_cast<ValueKind>(value.index());
    statement.Bind(2, SaveFileSchema::KindCode(kind));
    switch (kind) {
        case ValueKind::Int:
            statement.Bind(3, static_cast<std::int64_t>(std::get<std::int32_t>(value)));
            break;
        case ValueKind::Float:
            statement.Bind(3, static_cast<double>(std::get<float>(value)));
            break;
        case ValueKind::Text:
            statement.Bind(3, std::string_view(std::get<std::string>(value)));
            break;
    }
}

// Makes the save's folder when it is missing, so that the lock file can be put beside the save.
const std::filesystem::path& InExistingFolder(const std::filesystem::path& file) {
    // A path such as "saves/" ends in a separator and has no file name.
    if (!file.has_filename()) {
        throw SaveFileError(file, "the save path names a folder, not a file");
    }
    std::error_code error;
    // A bare file name has no parent path; nothing is created then and the error stays clear.
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
    }
    // Tested before the general error, so that a full disk is reported with the cause Unavailable.
    if (SaveFileError::DiskFull(error)) {
        throw SaveFileError(file, "cannot create the save's folder: the disk is full",
                            SaveFileError::Cause::Unavailable);
    }
    if (error) {
        throw SaveFileError(file, "cannot create the save's folder (" + error.message() + ")");
    }
    // Handing the path back lets this run inside the initialiser of lock_, before the lock is
    // taken.
    return file;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path)
    : file_(std::move(path)), lock_(InExistingFolder(file_)) {
    std::error_code error;
    bool exists = std::filesystem::exists(file_, error);
    // A file that is merely missing gives false without an error. An error means the answer is
    // unknown, and going on would treat the save as absent and create one.
    if (error) {
        throw SaveFileError(file_, "cannot open save file (" + error.message() + ")");
    }
    if (!exists) {
        SaveFileSchema::Create(file_);
    }
    for (auto& [key, value] : SaveFileReader::Read(file_)) {
        Restore(std::move(key), std::move(value));
    }
    try {
        connection_ = SqliteConnection(file_, SqliteConnection::Mode::ReadWrite);
        connection_.SetBusyTimeout(BUSY_TIMEOUT_MS);
        // With write-ahead logging this still never loses a commit on a crash, only on power loss.
        connection_.Execute("PRAGMA synchronous = NORMAL");
        // IMMEDIATE asks for the write lock at the start, so another writer is met here and not
        // halfway through the batch.
        begin_ = connection_.Prepare("BEGIN IMMEDIATE");
        commit_ = connection_.Prepare("COMMIT");
        rollback_ = connection_.Prepare("ROLLBACK");
        upsert_ = connection_.Prepare(
            "INSERT INTO prefs(key, kind, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        remove_ = connection_.Prepare("DELETE FROM prefs WHERE key = ?1");
    } catch (const SqliteError& sqliteError) {
        throw SaveFileError(file_,
                            std::string("cannot open save file for writing (") + sqliteError.what() + ")");
    }
}

void SqlitePreferenceStore::WriteChanges(std::span<const Change> changes) {
    if (changes.empty()) {
        return;
    }
    try {
        begin_.Run();
        for (const Change& change : changes) {
            // A null value marks a deleted key. Both statements take the key as parameter 1.
            SqliteStatement& statement = change.value != nullptr ? upsert_ : remove_;
            statement.Bind(1, change.key);
            if (change.value != nullptr) {
                BindValue(statement, *change.value);
            }
            statement.Run();
        }
        commit_.Run();
    } catch (const SqliteError& sqliteError) {
        // No transaction is open when BEGIN itself failed or when SQLite has already rolled back
        // on its own, as it may on a full disk; a ROLLBACK would then be an error.
        if (connection_.InTransaction()) {
            try {
                rollback_.Run();
            } catch (const SqliteError& rollbackError) {
                // The failure that stopped the commit is the one the caller hears about.
                Log::Error(file_.string() + ": rollback after a failed save failed (" + rollbackError.what() +
                           ")");
            }
        }
        const std::string problem =
            sqliteError.DiskFull() ? "cannot save: the disk is full (" : "cannot save (";
        throw SaveFileError(file_, problem + sqliteError.what() + ")", SaveFileError::Cause::Unavailable);
    }
}

}  // namespace engine
