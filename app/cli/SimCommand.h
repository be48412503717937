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
    // The summary as one JSON object instead of a block of lines.
    bool json = false;
    // A progress line rewritten in place while it runs (on a terminal).
    bool progressLine = false;
    // The game's log lines on `err` as well as in the log file.
    bool verbose = false;
    // --repair: a damaged save is moved aside and the run starts from what can be read of it.
    bool repair = false;
};

// Runs the game headless for a span of simulated time at 60 frames per second, saving through the
// save file, and prints the summary; the game's log goes to RunLog's file beside the save. A bad level file
// is refused before the save is opened. Ctrl+C and SIGTERM end the run early the same way (saved, summary
// printed); the exit code then says which.
int RunSim(const SimOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
