/*
 * Deletes a save file together with its SQLite side files, taking a missing save as success and
 * reporting a failed deletion by exception.
 */
#include "app/ResetCommand.h"

#include <ostream>
#include <stdexcept>
#include <system_error>

namespace app {

int RunReset(const std::filesystem::path& savePath, std::ostream& out) {
    namespace fs = std::filesystem;
    if (!fs::exists(savePath)) {
        out << "reset: no saved progress at " << savePath.string() << "\n";
        return 0;
    }
    if (fs::is_directory(savePath)) {
        throw std::runtime_error(savePath.string() + ": is a folder, not a save file; nothing deleted");
    }
    out << "reset: deleting saved progress at " << savePath.string() << "\n";
    // Side files are often absent. Removing a missing file sets no error, so just a real failure
    // throws, and what was deleted before it stays deleted.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code error;
        fs::remove(savePath.string() + suffix, error);
        if (error) {
            throw std::runtime_error(savePath.string() + suffix + ": cannot delete (" + error.message() +
                                     ")");
        }
    }
    return 0;
}

}  // namespace app
