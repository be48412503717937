#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace app {

struct SimOptions {
    double seconds = 10.0;
    std::uint64_t seed = 0;
    std::filesystem::path savePath;
    // The embedded default station when none is given.
    std::optional<std::filesystem::path> level;
    // The autopilot plays instead of leaving the player standing.
    bool autopilot = false;
    // The events file as given.
    std::optional<std::string> events;
};

// Runs the game headless for a span of simulated time at 60 frames per second, saving through the
// save file, and prints a one-line summary. A bad level file is refused before the save is opened.
int RunSim(const SimOptions& options, std::ostream& out);

}  // namespace app
