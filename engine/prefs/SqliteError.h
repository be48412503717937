#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A failed SQLite call: the result code (to tell "not a database" from "locked") and SQLite's own text.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    int Code() const { return code; }

private:
    int code;
};

}  // namespace engine
