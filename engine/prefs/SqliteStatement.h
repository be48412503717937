#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace engine {

// One prepared statement, kept for reuse: bind the parameters, Step through the rows, Reset for the next use.
// Every value reaches SQLite through a bound parameter, never through the SQL text.
class SqliteStatement {
public:
    SqliteStatement() = default;
    explicit SqliteStatement(sqlite3_stmt* statement);

    void Bind(int index, std::int64_t value);
    void Bind(int index, double value);
    void Bind(int index, std::string_view value);

    // True while a row is ready to be read; false when the statement has finished. On failure the
    // statement is reset (so it can be used again) and SqliteError is thrown.
    bool Step();
    // Steps a statement that returns no rows to its end and resets it.
    void Run();
    // Makes the statement ready to run again, with all parameters unbound.
    void Reset();

    // SQLite's fundamental type of a column of the current row (SQLITE_INTEGER, SQLITE_TEXT, ...).
    int ColumnType(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    [[noreturn]] void Fail(int code);

    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

}  // namespace engine
