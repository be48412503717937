#include "app/cli/PlayCommand.h"

#include <algorithm>
#include <ostream>
#include <regex>

#include "app/cli/GameFiles.h"
#include "app/cli/OutputFile.h"
#include "app/cli/SimCommand.h"
#include "app/cli/UsageError.h"
#include "app/play/OffscreenGame.h"
#include "app/play/PngFile.h"
#include "app/play/WindowGame.h"
#include "app/start/GameStart.h"
#include "engine/scene/World.h"

namespace app {

namespace {

// Without --seconds the screenshot shows the first car waiting for its first job; a level whose
// cars do not come by then is shown as it stands.
constexpr double FIRST_CAR_LIMIT_SECONDS = 30;

int Screenshot(const PlayOptions& options, const GameStart& start, OutputFile& screenshot,
               std::ostream& out) {
    OffscreenGame game(start);
    if (options.seconds) {
        // The captured frame is the last one of the span.
        game.Run(std::max(0.0, *options.seconds - game.FrameTime()));
    } else {
        game.RunUntilFirstCarWaits(FIRST_CAR_LIMIT_SECONDS);
    }
    const RgbaImage image = game.Capture();
    game.World().Shutdown();
    screenshot.Write(EncodePng(image));
    out << "play: " << game.World().FrameCount() << " frames, " << game.World().Time()
        << " s simulated, screenshot " << image.width << "x" << image.height << " written to "
        << screenshot.Path().string() << "; saved to " << options.savePath.string() << "\n";
    return 0;
}

}  // namespace

std::string WindowSizeRange() {
    return "WIDTHxHEIGHT in pixels (like 540x960), each from 1 to " + std::to_string(MAX_SIDE) +
           ", at most " + std::to_string(MAX_PIXELS) + " pixels in all";
}

void ParseWindowSize(const std::string& text, PlayOptions& options) {
    static const std::regex pattern("([0-9]{1,5})x([0-9]{1,5})");
    std::smatch match;
    if (std::regex_match(text, match, pattern)) {
        const int width = std::stoi(match[1]);
        const int height = std::stoi(match[2]);
        if (width >= 1 && height >= 1 && width <= MAX_SIDE && height <= MAX_SIDE &&
            static_cast<long long>(width) * height <= MAX_PIXELS) {
            options.width = width;
            options.height = height;
            return;
        }
    }
    throw UsageError("--size: expected " + WindowSizeRange() + ", found '" + text + "'");
}

int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err) {
    const GameStart start{options.level, options.savePath, options.seed, {options.width, options.height}};
    if (options.screenshot) {
        // Checked before the game starts, so that a refused path costs nothing and changes nothing.
        OutputFile screenshot("--screenshot", *options.screenshot, "screenshot",
                              GameFiles(options.savePath, options.level));
        return Screenshot(options, start, screenshot, out);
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
        return RunSim(sim, out);
    }
    const std::unique_ptr<engine::World> world = StartGame(start);
    PlayInWindow(*world, options.width, options.height, options.seconds, out);
    return 0;
}

}  // namespace app
