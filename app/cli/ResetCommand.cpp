/*
 * Erases the save through the engine and prints which case it was; finding no save also returns 0.
 */
#include "app/cli/ResetCommand.h"

#include <ostream>

#include "engine/prefs/SaveFileEraser.h"

namespace app {

int RunReset(const std::filesystem::path& savePath, std::ostream& out) {
    if (engine::SaveFileEraser::Erase(savePath)) {
        out << "reset: deleted saved progress at " << savePath.string() << "\n";
    } else {
        out << "reset: no saved progress at " << savePath.string() << "\n";
    }
    return 0;
}

}  // namespace app
