#pragma once

#include <filesystem>

namespace app {

// $XDG_DATA_HOME/station/save.sqlite, else ~/.local/share/station/save.sqlite.
std::filesystem::path DefaultSavePath();

}  // namespace app
