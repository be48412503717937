#pragma once

#include <iosfwd>
#include <optional>

namespace engine {
class World;
}

namespace app {

// Plays the world in a desktop window until the window is closed, Ctrl+C or SIGTERM arrives, or
// (when given) `seconds` of simulated time have passed; then saves through World::Shutdown and
// prints a one-line summary. One fixed step of simulated time per frame, frames paced at the
// world's target frame rate. Throws std::runtime_error when no window can be opened.
// Returns the exit code: 0, or 130 / 143 when Ctrl+C / SIGTERM ended it.
int PlayInWindow(engine::World& world, int width, int height, std::optional<double> seconds,
                 std::ostream& out);

// Whether a desktop session is there to open a window on.
bool DisplayAvailable();

}  // namespace app
