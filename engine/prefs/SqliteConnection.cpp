#include "engine/prefs/SqliteConnection.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>

#include "engine/prefs/SqliteError.h"

namespace engine {
namespace {

// Paths go to SQLite as URIs so that the mode can be given as a parameter; every byte outside the
// unreserved set is escaped so that '?', '#', '%' and leading slashes in a path stay part of the path.
std::string FileUri(const std::filesystem::path& file, std::string_view parameters) {
    static constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (char c : file.string()) {
        auto byte = static_cast<unsigned char>(c);
        bool unreserved = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                          (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                          byte == '~';
        if (unreserved) {
            uri += c;
        } else {
            uri += '%';
            uri += HEX_DIGITS[byte >> 4];
            uri += HEX_DIGITS[byte & 0xF];
        }
    }
    uri += '?';
    uri += parameters;
    return uri;
}

}  // namespace

void SqliteConnection::Closer::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Mode mode) {
    int flags = SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    std::string_view parameters;
    switch (mode) {
        case Mode::Immutable:
            flags |= SQLITE_OPEN_READONLY;
            parameters = "mode=ro&immutable=1";
            break;
        case Mode::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            parameters = "mode=ro";
            break;
        case Mode::ReadWrite:
            flags |= SQLITE_OPEN_READWRITE;
            parameters = "mode=rw";
            break;
        case Mode::ReadWriteCreate:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            parameters = "mode=rwc";
            break;
    }
    sqlite3* opened = nullptr;
    int code = sqlite3_open_v2(FileUri(file, parameters).c_str(), &opened, flags, nullptr);
    // SQLite hands back a connection even when opening fails; it carries the message and must be closed.
    database_.reset(opened);
    if (code != SQLITE_OK) {
        if (opened == nullptr) {
            throw SqliteError(code, sqlite3_errstr(code));
        }
        throw SqliteError(sqlite3_extended_errcode(opened), sqlite3_errmsg(opened),
                          sqlite3_system_errno(opened));
    }
    // Extended codes tell a hot journal that a read-only connection may not replay from other read-only
    // failures.
    sqlite3_extended_result_codes(opened, 1);
    // A file the process may not write is opened read-only without complaint; saving would fail later.
    if ((mode == Mode::ReadWrite || mode == Mode::ReadWriteCreate) &&
        sqlite3_db_readonly(opened, "main") == 1) {
        throw SqliteError(SQLITE_READONLY, "file is read-only");
    }
}

SqliteConnection SqliteConnection::FromImage(std::string_view bytes) {
    SqliteConnection connection;
    sqlite3* opened = nullptr;
    int code = sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    connection.database_.reset(opened);
    if (code != SQLITE_OK) {
        throw SqliteError(code, sqlite3_errstr(code));
    }
    sqlite3_extended_result_codes(opened, 1);
    // SQLite takes the copy and frees it with the connection.
    auto* image = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (image == nullptr && !bytes.empty()) {
        throw SqliteError(SQLITE_NOMEM, sqlite3_errstr(SQLITE_NOMEM));
    }
    std::copy(bytes.begin(), bytes.end(), image);
    code = sqlite3_deserialize(opened, "main", image, static_cast<sqlite3_int64>(bytes.size()),
                               static_cast<sqlite3_int64>(bytes.size()),
                               SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    if (code != SQLITE_OK) {
        throw SqliteError(code, sqlite3_errmsg(opened));
    }
    return connection;
}

void SqliteConnection::Execute(const char* sql) {
    char* error = nullptr;
    int code = sqlite3_exec(database_.get(), sql, nullptr, nullptr, &error);
    if (code != SQLITE_OK) {
        std::string message = error != nullptr ? error : sqlite3_errstr(code);
        sqlite3_free(error);
        throw SqliteError(code, message, sqlite3_system_errno(database_.get()));
    }
}

SqliteStatement SqliteConnection::Prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v3(database_.get(), sql.data(), static_cast<int>(sql.size()),
                                  SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK) {
        throw SqliteError(code, sqlite3_errmsg(database_.get()), sqlite3_system_errno(database_.get()));
    }
    return SqliteStatement(statement);
}

void SqliteConnection::SetBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(database_.get(), milliseconds);
}

bool SqliteConnection::InTransaction() const {
    return sqlite3_get_autocommit(database_.get()) == 0;
}

}  // namespace engine
