#include "engine/prefs/SaveFileReader.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/prefs/SaveFileError.h"
#include "engine/prefs/SaveFileSchema.h"
#include "engine/prefs/SqliteConnection.h"
#include "engine/prefs/SqliteError.h"

namespace engine {
namespace {

std::string NotASave(std::string_view reason) {
    return "not a Station save file (" + std::string(reason) + ")";
}

std::string Damaged(std::string_view reason) {
    return "damaged save file (" + std::string(reason) + ")";
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

std::string_view TypeName(int sqliteType) {
    switch (sqliteType) {
        case SQLITE_INTEGER:
            return "an integer";
        case SQLITE_FLOAT:
            return "a real number";
        case SQLITE_TEXT:
            return "text";
        case SQLITE_BLOB:
            return "a blob";
        default:
            return "null";
    }
}

// Journal files mean a writer is open or a run was killed with work to replay; only a plain read-only
// connection reads them. Without them, an immutable connection reads the same and creates nothing.
SqliteConnection::Mode ReadingMode(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"-wal", "-journal"}) {
        if (std::filesystem::exists(std::filesystem::path(file) += suffix, ignored)) {
            return SqliteConnection::Mode::ReadOnly;
        }
    }
    return SqliteConnection::Mode::Immutable;
}

bool HasTable(SqliteConnection& connection, std::string_view name) {
    SqliteStatement query =
        connection.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    query.Bind(1, name);
    return query.Step();
}

std::optional<std::string> MetaValue(SqliteConnection& connection, std::string_view key) {
    SqliteStatement query = connection.Prepare("SELECT value FROM station_meta WHERE key = ?1");
    query.Bind(1, key);
    if (!query.Step()) {
        return std::nullopt;
    }
    return query.ColumnText(0);
}

// Throws unless the file carries our marker; says nothing of its version.
void RequireMarker(SqliteConnection& connection, const std::filesystem::path& file) {
    if (!HasTable(connection, "station_meta")) {
        throw SaveFileError(file, NotASave("no station_meta table"));
    }
    std::optional<std::string> format = MetaValue(connection, "format");
    if (!format) {
        throw SaveFileError(file, NotASave("no format marker"));
    }
    if (*format != SaveFileSchema::FORMAT) {
        throw SaveFileError(file, NotASave("format marker is " + Quoted(*format)));
    }
}

// Throws unless the file is a whole Station save of a version we read.
void CheckSchema(SqliteConnection& connection, const std::filesystem::path& file) {
    RequireMarker(connection, file);
    std::optional<std::string> version = MetaValue(connection, "version");
    if (version != SaveFileSchema::VERSION) {
        throw SaveFileError(
            file, "unsupported save version " + (version ? Quoted(*version) : std::string("(none)")) +
                      " (this build reads version " + std::string(SaveFileSchema::VERSION) + ")");
    }
    if (!HasTable(connection, "prefs")) {
        throw SaveFileError(file, Damaged("no prefs table"));
    }
    SqliteStatement check = connection.Prepare("PRAGMA quick_check(1)");
    check.Step();
    if (std::string report = check.ColumnText(0); report != "ok") {
        throw SaveFileError(file, Damaged(report));
    }
}

// No game value is meant to be infinite or not a number, and a real beyond single precision would read as
// infinite: such a value reads as 0, like a missing key, and the log says so.
float FiniteFloat(std::optional<double> stored, const std::string& key) {
    if (stored && std::isfinite(*stored) && std::fabs(*stored) <= std::numeric_limits<float>::max()) {
        return static_cast<float>(*stored);
    }
    char shown[32] = "no number";
    if (stored) {
        std::snprintf(shown, sizeof shown, "%g", *stored);
    }
    Log::Error("Save: \"" + key + "\" holds " + shown +
               ", not a finite single-precision number; reading it as 0");
    return 0.0f;
}

PreferenceStore::Value ReadValue(const SqliteStatement& row, const std::string& key,
                                 const std::filesystem::path& file) {
    std::optional<ValueKind> kind;
    if (row.ColumnType(1) == SQLITE_INTEGER) {
        kind = SaveFileSchema::KindFromCode(row.ColumnInt(1));
    }
    if (!kind) {
        throw SaveFileError(file,
                            Damaged("key " + Quoted(key) + " has unknown kind " + Quoted(row.ColumnText(1))));
    }
    int type = row.ColumnType(2);
    if (*kind == ValueKind::Int && type == SQLITE_INTEGER) {
        std::int64_t value = row.ColumnInt(2);
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            throw SaveFileError(
                file, Damaged("key " + Quoted(key) + " holds " + std::to_string(value) + ", beyond 32 bits"));
        }
        return static_cast<std::int32_t>(value);
    }
    // SQLite stores a NaN as null.
    if (*kind == ValueKind::Float && (type == SQLITE_FLOAT || type == SQLITE_NULL)) {
        return FiniteFloat(type == SQLITE_FLOAT ? std::optional(row.ColumnDouble(2)) : std::nullopt, key);
    }
    if (*kind == ValueKind::Text && type == SQLITE_TEXT) {
        return row.ColumnText(2);
    }
    throw SaveFileError(file, Damaged("key " + Quoted(key) + " of kind " + std::string(ValueKindName(*kind)) +
                                      " holds " + std::string(TypeName(type))));
}

std::vector<SaveFileReader::Entry> ReadEntries(SqliteConnection& connection,
                                               const std::filesystem::path& file) {
    std::vector<SaveFileReader::Entry> entries;
    SqliteStatement rows = connection.Prepare("SELECT key, kind, value FROM prefs");
    while (rows.Step()) {
        if (rows.ColumnType(0) != SQLITE_TEXT) {
            throw SaveFileError(file,
                                Damaged("a key in prefs is " + std::string(TypeName(rows.ColumnType(0)))));
        }
        std::string key = rows.ColumnText(0);
        PreferenceStore::Value value = ReadValue(rows, key, file);
        entries.emplace_back(std::move(key), std::move(value));
    }
    return entries;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    return std::filesystem::path(file) += suffix;
}

// SQLite would block on a FIFO, read a device as it pleases, and take an empty file for an empty database.
void RequireContent(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error) {
        throw SaveFileError(file, "cannot read save file (" + error.message() + ")");
    }
    if (!std::filesystem::is_regular_file(status)) {
        throw SaveFileError(file, NotASave("it is not a regular file"));
    }
    if (std::filesystem::file_size(file, error) == 0 && !error) {
        throw SaveFileError(file, NotASave("file is empty"));
    }
}

// A read that failed for a file beside the save is reported for that file, with what to do about it.
SaveFileError Describe(const SqliteError& error, const std::filesystem::path& file) {
    const std::string reason = "(" + std::string(error.what()) + ")";
    if (error.Code() == SQLITE_READONLY_ROLLBACK) {
        // SQLite's own words here speak of a read-only database, which is not what is wrong. The journal may
        // be whole (another program's interrupted write) or garbage: SQLite's shell replays the one and drops
        // the other.
        return SaveFileError(WithSuffix(file, "-journal"),
                             "a rollback journal beside the save that Station does not replay; if no other "
                             "program is writing the save, let sqlite3 replay it (sqlite3 '" +
                                 file.string() + "' 'PRAGMA quick_check') or move it away, then run again");
    }
    std::error_code ignored;
    const bool hasLog = std::filesystem::exists(WithSuffix(file, "-wal"), ignored);
    if (hasLog && (error.PrimaryCode() == SQLITE_CANTOPEN || error.PrimaryCode() == SQLITE_READONLY)) {
        return SaveFileError(WithSuffix(file, "-wal"),
                             "the save's write-ahead log cannot be used " + reason +
                                 "; it may hold the latest progress: make it a readable file again, or move "
                                 "it away to go back to the save without it");
    }
    switch (error.PrimaryCode()) {
        case SQLITE_NOTADB:
            return SaveFileError(file, NotASave(error.what()));
        case SQLITE_CORRUPT:
            return SaveFileError(file, Damaged(error.what()));
        default:
            return SaveFileError(file, "cannot read save file " + reason);
    }
}

}  // namespace

std::vector<SaveFileReader::Entry> SaveFileReader::Read(const std::filesystem::path& file) {
    RequireContent(file);
    try {
        SqliteConnection connection(file, ReadingMode(file));
        CheckSchema(connection, file);
        return ReadEntries(connection, file);
    } catch (const SqliteError& sqliteError) {
        throw Describe(sqliteError, file);
    }
}

void SaveFileReader::CheckMarker(const std::filesystem::path& file) {
    RequireContent(file);
    try {
        SqliteConnection connection(file, SqliteConnection::Mode::Immutable);
        RequireMarker(connection, file);
    } catch (const SqliteError& sqliteError) {
        throw Describe(sqliteError, file);
    }
}

}  // namespace engine
