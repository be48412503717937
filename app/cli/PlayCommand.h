#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace app {

struct PlayOptions {
    // The embedded default station when none is given.
    std::optional<std::filesystem::path> level;
    std::filesystem::path savePath;
    std::uint64_t seed = 0;
    int width = 540;
    int height = 960;
    // Without it the window stays until it is closed; a screenshot is taken after 2 s.
    std::optional<double> seconds;
    // The path as given; checked before the game starts.
    std::optional<std::string> screenshot;
    std::optional<std::string> events;
    // The game's log lines on `err` as well as in the log file.
    bool verbose = false;
    // --repair: a damaged save is moved aside and the game starts from what can be read of it.
    bool repair = false;
};

// The largest picture the window or a screenshot may have: a screenshot is held in memory a few times
// over (the drawn frame, the pixels read back, the encoded file).
constexpr int MAX_SIDE = 8192;
constexpr long long MAX_PIXELS = 8192LL * 4096;

// What --size takes, for the help and the error.
std::string WindowSizeRange();

// "WxH" in pixels as a width and a height; throws UsageError naming the option otherwise.
void ParseWindowSize(const std::string& text, PlayOptions& options);

// Plays the game in a window; with a screenshot file, draws the frame after the given seconds into
// it without any display; with neither a display nor a screenshot, says so and runs the headless
// simulation instead.
int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
