/*
 * Runs the game offscreen for a picture, in a window, or, with no display, as the headless
 * simulation. RunPlay checks the output paths before anything starts and then picks the way. In
 * the first two, the log is attached before the game starts and gets its file once the game is
 * there; the events file is attached after that and committed at the end of the run.
 */
#include "app/cli/PlayCommand.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <regex>
#include <vector>

#include "app/cli/EventsFile.h"
#include "app/cli/GameFiles.h"
#include "app/cli/OutputFile.h"
#include "app/cli/RunLog.h"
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

// The files a play run writes, checked before the game starts so that a refused path changes nothing;
// neither may be the other.
struct PlayOutputs {
    // Null when the option was not given; RunPlay takes a set screenshot as the choice of the
    // offscreen run.
    std::unique_ptr<OutputFile> screenshot;
    std::unique_ptr<OutputFile> events;

    explicit PlayOutputs(const PlayOptions& options) {
        std::vector<OutputFile::Guarded> guarded = GameFiles(options.savePath, options.level);
        if (options.screenshot) {
            // A copy, because the events path may be guarded against the screenshot only: in the
            // shared list it would make the events file refuse its own path.
            std::vector<OutputFile::Guarded> forScreenshot = guarded;
            if (options.events) {
                forScreenshot.push_back({*options.events, "the events file"});
            }
            screenshot = std::make_unique<OutputFile>("--screenshot", *options.screenshot, "screenshot",
                                                      std::move(forScreenshot));
            guarded.push_back({*options.screenshot, "the screenshot"});
        }
        if (options.events) {
            events =
                std::make_unique<OutputFile>("--events", *options.events, "events file", std::move(guarded));
        }
    }
};

int Screenshot(const PlayOptions& options, const GameStart& start, PlayOutputs& outputs, RunLog& log,
               std::ostream& out) {
    // Declared before the events file, which is built on this game's world, so that the events
    // file is destroyed first.
    OffscreenGame game(start);
    log.OpenBeside(options.savePath);
    std::unique_ptr<EventsFile> events;
    if (outputs.events) {
        events = std::make_unique<EventsFile>(game.World(), *outputs.events);
    }
    OutputFile& screenshot = *outputs.screenshot;
    if (options.seconds) {
        // The captured frame is the last one of the span.
        game.Run(std::max(0.0, *options.seconds - game.FrameTime()));
    } else {
        game.RunUntilFirstCarWaits(FIRST_CAR_LIMIT_SECONDS);
    }
    const RgbaImage image = game.Capture();
    game.World().Shutdown();
    if (events) {
        // Comes before the screenshot is written, so if this throws, the screenshot's target stays
        // untouched.
        events->Commit();
    }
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
    // Five digits at most keep std::stoi within int. A side of 0 matches the pattern and is
    // refused by the range check.
    static const std::regex pattern("([0-9]{1,5})x([0-9]{1,5})");
    std::smatch match;
    if (std::regex_match(text, match, pattern)) {
        const int width = std::stoi(match[1]);
        const int height = std::stoi(match[2]);
        // Two sides can each fit and still be too much together: 8192x8192 is 67108864 pixels,
        // over the limit of 33554432, which 8192x4096 just meets.
        if (width >= 1 && height >= 1 && width <= MAX_SIDE && height <= MAX_SIDE &&
            static_cast<long long>(width) * height <= MAX_PIXELS) {
            // Set only after every check has passed, so a refused text leaves the options as they
            // were.
            options.width = width;
            options.height = height;
            return;
        }
    }
    throw UsageError("--size: expected " + WindowSizeRange() + ", found '" + text + "'");
}

int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err) {
    // Filled by position, so the values must keep the order of GameStart's fields.
    const GameStart start{
        options.level, options.savePath, options.seed, {options.width, options.height}, options.repair};
    PlayOutputs outputs(options);
    if (outputs.screenshot) {
        RunLog log(err, options.verbose);
        return Screenshot(options, start, outputs, log, out);
    }
    // Asked only after the screenshot case, which needs no display.
    if (!DisplayAvailable()) {
        err << "station: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); running "
               "station sim "
               "instead\n";
        SimOptions sim;
        // A window may stay open without end, but here a missing --seconds falls back to the
        // simulation's own default length.
        sim.seconds = options.seconds.value_or(sim.seconds);
        sim.seed = options.seed;
        sim.savePath = options.savePath;
        sim.level = options.level;
        // RunSim gets the path, not the OutputFile checked above; checking created no file, so
        // nothing is left beside the target.
        sim.events = options.events;
        sim.verbose = options.verbose;
        sim.repair = options.repair;
        return RunSim(sim, out, err);
    }
    // Made before the world, so lines logged during the start are held for the file, and destroyed
    // after it, so lines logged while the world is torn down still arrive.
    RunLog log(err, options.verbose);
    const std::unique_ptr<engine::World> world = StartGame(start);
    log.OpenBeside(options.savePath);
    std::unique_ptr<EventsFile> events;
    if (outputs.events) {
        events = std::make_unique<EventsFile>(*world, *outputs.events);
    }
    const int code = PlayInWindow(*world, options.width, options.height, options.seconds, out);
    if (events) {
        events->Commit();
    }
    return code;
}

}  // namespace app
