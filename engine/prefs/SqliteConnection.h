#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/prefs/SqliteStatement.h"

struct sqlite3;

namespace engine {

// One open SQLite database file. Failures throw SqliteError with SQLite's extended result code and message.
class SqliteConnection {
public:
    enum class Mode {
        // Read without locks and without creating any journal or shared-memory file next to the database;
        // only right when no other connection can be writing and no journal needs replaying.
        Immutable,
        ReadOnly,
        // The file must exist already.
        ReadWrite,
        ReadWriteCreate,
    };

    SqliteConnection() = default;
    SqliteConnection(const std::filesystem::path& file, Mode mode);
    // A read-only database in memory holding a copy of `bytes`, a database file's content.
    static SqliteConnection FromImage(std::string_view bytes);

    // Runs fixed SQL text (schema, pragmas, transaction control); values go through Prepare and Bind.
    void Execute(const char* sql);
    SqliteStatement Prepare(std::string_view sql);

    void SetBusyTimeout(int milliseconds);
    bool InTransaction() const;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };
    std::unique_ptr<sqlite3, Closer> database_;
};

}  // namespace engine
