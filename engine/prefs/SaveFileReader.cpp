#include "engine/prefs/SaveFileReader.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>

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

SaveFileError DamagedFile(const std::filesystem::path& file, std::string_view reason) {
    return SaveFileError(file, "damaged save file (" + std::string(reason) + ")",
                         SaveFileError::Cause::Damaged);
}

// What the file holds is not ours to print at any length.
std::string Quoted(std::string_view text) {
    constexpr std::size_t MAX_SHOWN = 120;
    return text.size() <= MAX_SHOWN ? "'" + std::string(text) + "'"
                                    : "'" + std::string(text.substr(0, MAX_SHOWN)) + "...";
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

// The whole check, not the quick one: an index that disagrees with its table passes quick_check, and
// then the first write through it fails, frame after frame. A save is small, so the whole check is cheap.
void CheckIntegrity(SqliteConnection& connection, const std::filesystem::path& file) {
    SqliteStatement check = connection.Prepare("PRAGMA integrity_check(3)");
    std::string report;
    while (check.Step()) {
        report += (report.empty() ? "" : "; ") + check.ColumnText(0);
    }
    if (report != "ok") {
        throw DamagedFile(file, report);
    }
}

// Exactly the tables Station makes, and the indices SQLite makes for their keys: anything else (another
// column type, a constraint, a trigger, a view) can make the game's writes fail or come back changed.
void CheckLayout(SqliteConnection& connection, const std::filesystem::path& file) {
    using Object = std::tuple<std::string_view, std::string_view, std::optional<std::string_view>>;
    const Object expected[] = {
        {"table", "station_meta", SaveFileSchema::META_TABLE},
        {"index", "sqlite_autoindex_station_meta_1", std::nullopt},
        {"table", "prefs", SaveFileSchema::PREFS_TABLE},
        {"index", "sqlite_autoindex_prefs_1", std::nullopt},
    };
    SqliteStatement objects = connection.Prepare("SELECT type, name, sql FROM sqlite_master");
    std::size_t found = 0;
    while (objects.Step()) {
        const std::string type = objects.ColumnText(0);
        const std::string name = objects.ColumnText(1);
        const std::optional<std::string> sql =
            objects.ColumnType(2) == SQLITE_NULL ? std::nullopt : std::optional(objects.ColumnText(2));
        const Object* known = std::find_if(std::begin(expected), std::end(expected),
                                           [&](const Object& object) { return std::get<1>(object) == name; });
        if (known == std::end(expected) || std::get<0>(*known) != type) {
            throw DamagedFile(file,
                              "it holds the " + type + " " + Quoted(name) + ", which Station does not make");
        }
        if (std::get<2>(*known) != sql) {
            throw DamagedFile(file, "the " + type + " " + Quoted(name) + " is not as Station makes it: " +
                                        (sql ? Quoted(*sql) : std::string("no definition")));
        }
        ++found;
    }
    if (found != std::size(expected)) {
        throw DamagedFile(file, "an index of the save's keys is missing");
    }
}

// Throws unless the file is a whole Station save of a version we read, laid out as Station makes it.
void CheckSchema(SqliteConnection& connection, const std::filesystem::path& file) {
    RequireMarker(connection, file);
    std::optional<std::string> version = MetaValue(connection, "version");
    if (version != SaveFileSchema::VERSION) {
        throw SaveFileError(
            file, "unsupported save version " + (version ? Quoted(*version) : std::string("(none)")) +
                      " (this build reads version " + std::string(SaveFileSchema::VERSION) + ")");
    }
    if (!HasTable(connection, "prefs")) {
        throw DamagedFile(file, "no prefs table");
    }
    CheckIntegrity(connection, file);
    CheckLayout(connection, file);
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
        throw DamagedFile(file, "key " + Quoted(key) + " has unknown kind " + Quoted(row.ColumnText(1)));
    }
    int type = row.ColumnType(2);
    if (*kind == ValueKind::Int && type == SQLITE_INTEGER) {
        std::int64_t value = row.ColumnInt(2);
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            throw DamagedFile(file,
                              "key " + Quoted(key) + " holds " + std::to_string(value) + ", beyond 32 bits");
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
    throw DamagedFile(file, "key " + Quoted(key) + " of kind " + std::string(ValueKindName(*kind)) +
                                " holds " + std::string(TypeName(type)));
}

std::vector<SaveFileReader::Entry> ReadEntries(SqliteConnection& connection,
                                               const std::filesystem::path& file) {
    std::vector<SaveFileReader::Entry> entries;
    SqliteStatement rows = connection.Prepare("SELECT key, kind, value FROM prefs");
    while (rows.Step()) {
        if (rows.ColumnType(0) != SQLITE_TEXT) {
            throw DamagedFile(file, "a key in prefs is " + std::string(TypeName(rows.ColumnType(0))));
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

constexpr std::string_view SQLITE_MAGIC{"SQLite format 3\0", 16};
constexpr std::size_t WRITE_VERSION_OFFSET = 18;
constexpr std::size_t READ_VERSION_OFFSET = 19;

std::string FirstBytes(const std::filesystem::path& file, std::size_t count) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Bytes 18 and 19 of the header are the file format versions a writer and a reader need: 1 for a rollback
// journal, 2 for a write-ahead log. SQLite opens a file with a higher write version read-only, so that
// every save fails, and refuses one with a higher read version. A file that is no SQLite database at all
// is left to SQLite to name.
void CheckHeaderVersions(const std::filesystem::path& file) {
    const std::string header = FirstBytes(file, READ_VERSION_OFFSET + 1);
    if (header.size() <= READ_VERSION_OFFSET || !header.starts_with(SQLITE_MAGIC)) {
        return;
    }
    for (auto [offset, what] :
         {std::pair{WRITE_VERSION_OFFSET, "write"}, std::pair{READ_VERSION_OFFSET, "read"}}) {
        const auto version = static_cast<unsigned char>(header[offset]);
        if (version != 1 && version != 2) {
            throw DamagedFile(file, "its header gives " + std::string(what) + " version " +
                                        std::to_string(version) + " at byte " + std::to_string(offset) +
                                        ", where SQLite writes 1 or 2");
        }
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
            return DamagedFile(file, error.what());
        default:
            return SaveFileError(file, "cannot read save file " + reason);
    }
}

std::optional<PreferenceStore::Value> SalvageValue(ValueKind kind, const SqliteStatement& row,
                                                   const std::string& key) {
    const int type = row.ColumnType(2);
    switch (kind) {
        case ValueKind::Int: {
            const double value =
                type == SQLITE_INTEGER ? static_cast<double>(row.ColumnInt(2)) : row.ColumnDouble(2);
            const bool whole = (type == SQLITE_INTEGER || type == SQLITE_FLOAT) && std::trunc(value) == value;
            if (whole && value >= std::numeric_limits<std::int32_t>::min() &&
                value <= std::numeric_limits<std::int32_t>::max()) {
                return static_cast<std::int32_t>(value);
            }
            return std::nullopt;
        }
        case ValueKind::Float:
            if (type == SQLITE_INTEGER || type == SQLITE_FLOAT || type == SQLITE_NULL) {
                return FiniteFloat(type == SQLITE_NULL ? std::nullopt : std::optional(row.ColumnDouble(2)),
                                   key);
            }
            return std::nullopt;
        case ValueKind::Text:
            return type == SQLITE_TEXT ? std::optional<PreferenceStore::Value>(row.ColumnText(2))
                                       : std::nullopt;
    }
    return std::nullopt;
}

void SalvageRows(SqliteConnection& connection, SaveFileReader::Salvage& salvage) {
    SqliteStatement rows = connection.Prepare("SELECT key, kind, value FROM prefs");
    try {
        while (rows.Step()) {
            std::optional<ValueKind> kind;
            if (rows.ColumnType(1) == SQLITE_INTEGER) {
                kind = SaveFileSchema::KindFromCode(rows.ColumnInt(1));
            }
            std::string key = rows.ColumnText(0);
            std::optional<PreferenceStore::Value> value;
            if (kind && rows.ColumnType(0) == SQLITE_TEXT) {
                value = SalvageValue(*kind, rows, key);
            }
            if (value) {
                salvage.entries.emplace_back(std::move(key), std::move(*value));
            } else {
                ++salvage.skipped;
            }
        }
    } catch (const SqliteError&) {
        salvage.cutShort = true;
    }
}

// The file's bytes with header versions SQLite reads, as a database in memory.
SqliteConnection ImageWithReadableHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() > READ_VERSION_OFFSET && bytes.starts_with(SQLITE_MAGIC)) {
        bytes[WRITE_VERSION_OFFSET] = 1;
        bytes[READ_VERSION_OFFSET] = 1;
    }
    return SqliteConnection::FromImage(bytes);
}

}  // namespace

std::vector<SaveFileReader::Entry> SaveFileReader::Read(const std::filesystem::path& file) {
    RequireContent(file);
    CheckHeaderVersions(file);
    try {
        SqliteConnection connection(file, ReadingMode(file));
        CheckSchema(connection, file);
        return ReadEntries(connection, file);
    } catch (const SqliteError& sqliteError) {
        throw Describe(sqliteError, file);
    }
}

SaveFileReader::Salvage SaveFileReader::ReadWhatCanBeRead(const std::filesystem::path& file) {
    Salvage salvage;
    try {
        SqliteConnection connection(file, ReadingMode(file));
        SalvageRows(connection, salvage);
        return salvage;
    } catch (const SqliteError&) {
        // Not even the table could be found this way: the header may keep SQLite out.
    }
    try {
        SqliteConnection image = ImageWithReadableHeader(file);
        SalvageRows(image, salvage);
    } catch (const SqliteError&) {
        salvage.cutShort = true;
    }
    return salvage;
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
