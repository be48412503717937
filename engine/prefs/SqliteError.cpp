#include "engine/prefs/SqliteError.h"

#include <sqlite3.h>

#include <cerrno>

namespace engine {

bool SqliteError::DiskFull() const {
    return PrimaryCode() == SQLITE_FULL || systemError_ == ENOSPC || systemError_ == EDQUOT;
}

}  // namespace engine
