/*
 * Wraps one prepared statement through its cycle of binding, stepping and resetting. The Bind
 * overloads and Step pass failures to Fail, which collects the error details, resets the statement
 * and throws. Column values belong to the current row, so they are read after Step returns true
 * and before the next Step or Reset.
 */
#include "engine/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include "engine/prefs/SqliteError.h"

namespace engine {

// Takes ownership: the statement is finalised when this object goes.
SqliteStatement::SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void SqliteStatement::Bind(int index, std::int64_t value) {
    if (int code = sqlite3_bind_int64(statement_.get(), index, value); code != SQLITE_OK) {
        Fail(code);
    }
}

void SqliteStatement::Bind(int index, double value) {
    if (int code = sqlite3_bind_double(statement_.get(), index, value); code != SQLITE_OK) {
        Fail(code);
    }
}

void SqliteStatement::Bind(int index, std::string_view value) {
    // A zero-length text must not pass a null pointer: SQLite would bind NULL instead of ''.
    const char* text = value.empty() ? "" : value.data();
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's buffer need not
    // outlive it.
    if (int code =
            sqlite3_bind_text64(statement_.get(), index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        code != SQLITE_OK) {
        Fail(code);
    }
}

bool SqliteStatement::Step() {
    int code = sqlite3_step(statement_.get());
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code == SQLITE_DONE) {
        return false;
    }
    // Other codes, SQLITE_BUSY among them, count as failures.
    Fail(code);
}

void SqliteStatement::Run() {
    while (Step()) {
    }
    // Reached only on success; after a failed step, Fail has reset the statement already.
    Reset();
}

void SqliteStatement::Reset() {
    // The result code repeats the last step's failure, which Step has already reported.
    sqlite3_reset(statement_.get());
    // sqlite3_reset keeps the bound values, so they are cleared separately and cannot leak into
    // the next use.
    sqlite3_clear_bindings(statement_.get());
}

int SqliteStatement::ColumnType(int column) const {
    return sqlite3_column_type(statement_.get(), column);
}

std::int64_t SqliteStatement::ColumnInt(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

double SqliteStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

std::string SqliteStatement::ColumnText(int column) const {
    // Ask for the text before its length, as SQLite documents; the text may hold zero bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column));
    // A NULL column also comes back as an empty string; ColumnType tells the two apart.
    return text == nullptr ? std::string() : std::string(text, size);
}

void SqliteStatement::Fail(int code) {
    sqlite3* database = sqlite3_db_handle(statement_.get());
    // The message and the system error are fetched before Reset, whose SQLite calls may replace
    // them.
    std::string message = sqlite3_errmsg(database);
    int systemError = sqlite3_system_errno(database);
    Reset();
    throw SqliteError(code, message, systemError);
}

}  // namespace engine
