/*
 * Recognises a failed call as lack of space from SQLite's own code or from the system error.
 */
#include "engine/prefs/SqliteError.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/prefs/SaveFileError.h"

namespace engine {

bool SqliteError::DiskFull() const {
    return PrimaryCode() == SQLITE_FULL ||
           SaveFileError::DiskFull(std::error_code(systemError_, std::generic_category()));
}

}  // namespace engine
