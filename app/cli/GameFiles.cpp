/*
 * Builds a list of paths derived from one save path, each paired with the words that describe it.
 * Nothing here looks at the disk, so a path is listed whether or not its file exists.
 */
#include "app/cli/GameFiles.h"

#include <string>

#include "app/cli/RunLog.h"
#include "engine/prefs/SaveFileLock.h"
#include "engine/prefs/SaveFileSchema.h"

namespace app {

std::vector<OutputFile::Guarded> GameFiles(const std::filesystem::path& savePath,
                                           const std::optional<std::filesystem::path>& level) {
    std::vector<OutputFile::Guarded> files{{savePath, "the save file"}};
    for (std::string_view suffix : engine::SaveFileSchema::JOURNAL_SUFFIXES) {
        // `+=` joins the suffix straight onto the file name, where `/=` would add a folder level.
        files.push_back({std::filesystem::path(savePath) += suffix, "the save's journal"});
    }
    files.push_back({engine::SaveFileLock::LockFileOf(savePath), "the save's lock file"});
    files.push_back({RunLog::FileBeside(savePath), "the log file"});
    if (level) {
        files.push_back({*level, "the level file"});
    }
    return files;
}

}  // namespace app
