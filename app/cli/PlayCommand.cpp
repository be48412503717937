#include "app/cli/PlayCommand.h"

#include <algorithm>
#include <ostream>
#include <regex>

#include "app/cli/SimCommand.h"
#include "app/cli/UsageError.h"
#include "app/play/OffscreenGame.h"
#include "app/play/PngFile.h"
#include "app/play/WindowGame.h"
#include "app/start/GameStart.h"
#include "engine/scene/World.h"

namespace app {

namespace {

constexpr double SCREENSHOT_SECONDS = 2;
constexpr int MAX_SIDE = 16384;

int Screenshot(const PlayOptions& options, const GameStart& start, std::ostream& out) {
    OffscreenGame game(start);
    const double seconds = options.seconds.value_or(SCREENSHOT_SECONDS);
    // The captured frame is the last one of the span.
    game.Run(std::max(0.0, seconds - game.FrameTime()));
    const RgbaImage image = game.Capture();
    game.World().Shutdown();
    WritePng(*options.screenshot, image);
    out << "play: " << game.World().FrameCount() << " frames, " << game.World().Time()
        << " s simulated, screenshot " << image.width << "x" << image.height << " written to "
        << options.screenshot->string() << "; saved to " << options.savePath.string() << "\n";
    return 0;
}

}  // namespace

void ParseWindowSize(const std::string& text, PlayOptions& options) {
    static const std::regex pattern("([0-9]{1,5})x([0-9]{1,5})");
    std::smatch match;
    if (std::regex_match(text, match, pattern)) {
        const int width = std::stoi(match[1]);
        const int height = std::stoi(match[2]);
        if (width >= 1 && height >= 1 && width <= MAX_SIDE && height <= MAX_SIDE) {
            options.width = width;
            options.height = height;
            return;
        }
    }
    throw UsageError("--size: expected WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(MAX_SIDE) +
                     " (like 540x960), found '" + text + "'");
}

int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err) {
    const GameStart start{
        options.level, options.savePath, options.seed, {options.width, options.height}, options.repair};
    if (options.screenshot) {
        return Screenshot(options, start, out);
    }
    if (!DisplayAvailable()) {
        err << "play: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); running "
               "station sim "
               "instead\n";
        SimOptions sim;
        sim.seconds = options.seconds.value_or(sim.seconds);
        sim.seed = options.seed;
        sim.savePath = options.savePath;
        sim.level = options.level;
        sim.repair = options.repair;
        return RunSim(sim, out);
    }
    const std::unique_ptr<engine::World> world = StartGame(start);
    PlayInWindow(*world, options.width, options.height, options.seconds, out);
    return 0;
}

}  // namespace app
