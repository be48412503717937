#pragma once

#include <filesystem>

namespace app {

// $XDG_DATA_HOME/station/save.sqlite, else ~/.local/share/station/save.sqlite. Throws UsageError, asking
// for --save, when neither is set.
std::filesystem::path DefaultSavePath();

}  // namespace app
