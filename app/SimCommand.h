#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace app {

struct SimOptions {
    float seconds = 10.0f;
    std::uint64_t seed = 0;
    std::filesystem::path savePath;
};

// Runs the game headless for a span of simulated time at 60 frames per second, saving through the
// save file, and prints a one-line summary.
int RunSim(const SimOptions& options, std::ostream& out);

}  // namespace app
