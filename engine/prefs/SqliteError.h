#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A failed SQLite call: SQLite's extended result code (to tell "not a database" from "locked", or a
// hot journal it may not replay), the operating system's error number behind it (0 when none; it
// tells a full disk or quota apart, see DiskFull) and SQLite's own text.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message, int systemError = 0)
        : std::runtime_error(message), code_(code), systemError_(systemError) {}

    int Code() const { return code_; }
    // The primary result code (SQLITE_CORRUPT, SQLITE_FULL, ...) that the extended code refines.
    int PrimaryCode() const { return code_ & 0xFF; }
    // A write failed for want of space (or of quota).
    bool DiskFull() const;

private:
    int code_;
    int systemError_;
};

}  // namespace engine
