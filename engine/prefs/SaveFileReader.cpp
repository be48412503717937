#include "engine/prefs/SaveFileReader.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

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

// Throws unless the file is a Station save of a version we read.
void CheckSchema(SqliteConnection& connection, const std::filesystem::path& file) {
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
    if (*kind == ValueKind::Float && type == SQLITE_NULL) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (*kind == ValueKind::Float && type == SQLITE_FLOAT) {
        return static_cast<float>(row.ColumnDouble(2));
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

std::string Describe(const SqliteError& error) {
    switch (error.Code()) {
        case SQLITE_NOTADB:
            return NotASave(error.what());
        case SQLITE_CORRUPT:
            return Damaged(error.what());
        default:
            return "cannot read save file (" + std::string(error.what()) + ")";
    }
}

}  // namespace

std::vector<SaveFileReader::Entry> SaveFileReader::Read(const std::filesystem::path& file) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        throw SaveFileError(file, "cannot read save file (" + error.message() + ")");
    }
    // SQLite takes an empty file for an empty database.
    if (size == 0) {
        throw SaveFileError(file, NotASave("file is empty"));
    }
    try {
        SqliteConnection connection(file, ReadingMode(file));
        CheckSchema(connection, file);
        return ReadEntries(connection, file);
    } catch (const SqliteError& sqliteError) {
        throw SaveFileError(file, Describe(sqliteError));
    }
}

}  // namespace engine
