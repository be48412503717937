#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "app/cli/OutputFile.h"

namespace app {

// The files a run of the game reads or keeps, which no file a command writes may replace: the save, the
// files SQLite and the lock keep beside it, the log beside it, and the level file when one is given.
std::vector<OutputFile::Guarded> GameFiles(const std::filesystem::path& savePath,
                                           const std::optional<std::filesystem::path>& level);

}  // namespace app
