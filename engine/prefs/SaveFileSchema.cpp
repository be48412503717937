#include "engine/prefs/SaveFileSchema.h"

#include <string>
#include <system_error>
#include <utility>

#include "engine/prefs/SaveFileError.h"
#include "engine/prefs/SqliteConnection.h"
#include "engine/prefs/SqliteError.h"

namespace engine {
namespace {

void WriteEmptySave(const std::filesystem::path& file) {
    SqliteConnection connection(file, SqliteConnection::Mode::ReadWriteCreate);
    // Write-ahead logging keeps every commit whole even when the process is killed in the middle of one.
    connection.Execute("PRAGMA journal_mode = WAL");
    connection.Execute("BEGIN IMMEDIATE");
    connection.Execute(
        "CREATE TABLE station_meta(key TEXT PRIMARY KEY, value TEXT);"
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);");
    SqliteStatement insert = connection.Prepare("INSERT INTO station_meta(key, value) VALUES (?1, ?2)");
    const std::pair<std::string_view, std::string_view> markers[] = {{"format", SaveFileSchema::FORMAT},
                                                                     {"version", SaveFileSchema::VERSION}};
    for (auto [key, value] : markers) {
        insert.Bind(1, key);
        insert.Bind(2, value);
        insert.Run();
    }
    connection.Execute("COMMIT");
}

void RemoveDraft(const std::filesystem::path& draft) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::remove(std::filesystem::path(draft) += suffix, ignored);
    }
}

}  // namespace

void SaveFileSchema::Create(const std::filesystem::path& file) {
    std::filesystem::path draft = std::filesystem::path(file) += ".new";
    try {
        if (file.has_parent_path()) {
            std::filesystem::create_directories(file.parent_path());
        }
        // A draft left by a run that was killed while creating is worth nothing.
        RemoveDraft(draft);
        WriteEmptySave(draft);
        std::filesystem::rename(draft, file);
    } catch (const std::filesystem::filesystem_error& error) {
        RemoveDraft(draft);
        throw SaveFileError(file, "cannot create save file (" + error.code().message() + ")");
    } catch (const SqliteError& error) {
        RemoveDraft(draft);
        throw SaveFileError(file, std::string("cannot create save file (") + error.what() + ")");
    }
}

std::int64_t SaveFileSchema::KindCode(ValueKind kind) {
    switch (kind) {
        case ValueKind::Int:
            return 1;
        case ValueKind::Float:
            return 2;
        case ValueKind::Text:
            return 3;
    }
    return 0;
}

std::optional<ValueKind> SaveFileSchema::KindFromCode(std::int64_t code) {
    for (ValueKind kind : {ValueKind::Int, ValueKind::Float, ValueKind::Text}) {
        if (KindCode(kind) == code) {
            return kind;
        }
    }
    return std::nullopt;
}

}  // namespace engine
