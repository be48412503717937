#pragma once

#include <filesystem>

namespace engine {

// Moves a damaged save out of the way, together with the journal files beside it, under a name that says
// when: "<save>.damaged-YYYYMMDD-HHMMSS" (then "-2", "-3", ... while that name is taken). Nothing is
// deleted or changed; the player can still take the file to someone who mends databases.
class SaveFileRepair {
public:
    // Returns the name the save now has. Throws SaveFileError when it cannot be moved; what was moved
    // by then is moved back.
    static std::filesystem::path MoveAside(const std::filesystem::path& file);
    // Puts a save moved aside back in its place, as far as it can.
    static void MoveBack(const std::filesystem::path& movedTo, const std::filesystem::path& file);
};

}  // namespace engine
