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

// How long a commit waits for another process to let go of the file; a frame cannot wait long.
constexpr int BUSY_TIMEOUT_MS = 200;

// Binds parameters 2 (kind) and 3 (value) of the upsert.
void BindValue(SqliteStatement& statement, const PreferenceStore::Value& value) {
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

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path) : file(std::move(path)) {
    std::error_code error;
    bool exists = std::filesystem::exists(file, error);
    if (error) {
        throw SaveFileError(file, "cannot open save file (" + error.message() + ")");
    }
    if (!exists) {
        SaveFileSchema::Create(file);
    }
    for (auto& [key, value] : SaveFileReader::Read(file)) {
        Restore(std::move(key), std::move(value));
    }
    try {
        connection = SqliteConnection(file, SqliteConnection::Mode::ReadWrite);
        connection.SetBusyTimeout(BUSY_TIMEOUT_MS);
        // With write-ahead logging this still never loses a commit on a crash, only on power loss.
        connection.Execute("PRAGMA synchronous = NORMAL");
        begin = connection.Prepare("BEGIN IMMEDIATE");
        commit = connection.Prepare("COMMIT");
        rollback = connection.Prepare("ROLLBACK");
        upsert = connection.Prepare(
            "INSERT INTO prefs(key, kind, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        remove = connection.Prepare("DELETE FROM prefs WHERE key = ?1");
    } catch (const SqliteError& sqliteError) {
        throw SaveFileError(file,
                            std::string("cannot open save file for writing (") + sqliteError.what() + ")");
    }
}

void SqlitePreferenceStore::WriteChanges(std::span<const Change> changes) {
    if (changes.empty()) {
        return;
    }
    try {
        begin.Run();
        for (const Change& change : changes) {
            SqliteStatement& statement = change.value != nullptr ? upsert : remove;
            statement.Bind(1, change.key);
            if (change.value != nullptr) {
                BindValue(statement, *change.value);
            }
            statement.Run();
        }
        commit.Run();
    } catch (const SqliteError& sqliteError) {
        if (connection.InTransaction()) {
            try {
                rollback.Run();
            } catch (const SqliteError& rollbackError) {
                // The failure that stopped the commit is the one the caller hears about.
                Log::Error(file.string() + ": rollback after a failed save failed (" + rollbackError.what() +
                           ")");
            }
        }
        throw SaveFileError(file, std::string("cannot save (") + sqliteError.what() + ")");
    }
}

}  // namespace engine
