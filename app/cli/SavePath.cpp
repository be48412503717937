/*
 * Builds the default save path from the environment without creating any folder.
 */
#include "app/cli/SavePath.h"

#include <cstdlib>

#include "app/cli/UsageError.h"

namespace app {

std::filesystem::path DefaultSavePath() {
    // An empty variable counts as unset; it would otherwise give the relative path
    // "station/save.sqlite", which depends on the working directory.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome != '\0') {
        return std::filesystem::path(dataHome) / "station" / "save.sqlite";
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        throw UsageError(
            "cannot find a place for the save file: neither XDG_DATA_HOME nor HOME is set "
            "(pass --save PATH)");
    }
    return std::filesystem::path(home) / ".local" / "share" / "station" / "save.sqlite";
}

}  // namespace app
