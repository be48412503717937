#pragma once

#include <filesystem>

namespace engine {

// Deletes a save together with the files SQLite keeps beside it. Only a file marked as a Station save is
// deleted, and only while no other process uses it; anything else is refused and left as it is.
class SaveFileEraser {
public:
    // Returns false when there is no save at `file`. Throws SaveFileError when the file is not a Station
    // save, when another process uses it (as unavailable) or when it cannot be deleted.
    static bool Erase(const std::filesystem::path& file);
};

}  // namespace engine
