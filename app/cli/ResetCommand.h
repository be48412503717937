#pragma once

#include <filesystem>
#include <iosfwd>

namespace app {

// Deletes the saved progress: the save file with the journal and lock files beside it. Only a Station
// save is deleted, and only while no other Station process uses it (engine::SaveFileEraser).
int RunReset(const std::filesystem::path& savePath, std::ostream& out);

}  // namespace app
