#pragma once

#include <filesystem>
#include <iosfwd>

namespace app {

// Deletes the saved progress (the save file and the journal files SQLite keeps beside it).
int RunReset(const std::filesystem::path& savePath, std::ostream& out);

}  // namespace app
