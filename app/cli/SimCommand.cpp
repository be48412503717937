/*
 * Plays the game without a window for a set span of simulated time and reports the result. RunSim
 * first claims the events target, then starts the world from the save, hooks the ledger, the
 * events file and the autopilot onto it, and ticks it at a fixed step until the frames run out or
 * a signal is raised. The summary is read from the live world, then the world shuts down, the
 * events are committed and the summary is printed. That order matters, since the later steps use
 * what the earlier ones leave behind.
 */
#include "app/cli/SimCommand.h"

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/autopilot/Autopilot.h"
#include "app/cli/EventsFile.h"
#include "app/cli/GameFiles.h"
#include "app/cli/GoldLedger.h"
#include "app/cli/OutputFile.h"
#include "app/cli/ProgressLine.h"
#include "app/cli/RunLog.h"
#include "app/cli/RunSummary.h"
#include "app/play/QuitSignal.h"
#include "app/start/GameStart.h"
#include "engine/scene/World.h"
#include "game/flow/ProgressionTally.h"
#include "game/services/GameStatsController.h"

namespace app {

namespace {

constexpr int FRAMES_PER_SECOND = 60;

// Without an active stats controller the gold reads 0, so the line can be built at any point of
// the run.
std::string ProgressFacts(const engine::World& world) {
    const auto* stats = world.FindFirstActive<game::GameStatsController>();
    const game::ProgressionTally progression = game::ProgressionTally::Of(world);
    return "gold " + std::to_string(stats != nullptr ? stats->statsState.goldCount : 0) + ", areas bought " +
           std::to_string(progression.areasBought.size()) + " of " + std::to_string(progression.areaCount);
}

}  // namespace

int RunSim(const SimOptions& options, std::ostream& out, std::ostream& err) {
    // Checked before the game starts, so that a refused path changes nothing.
    std::unique_ptr<OutputFile> eventsTarget;
    if (options.events) {
        eventsTarget = std::make_unique<OutputFile>("--events", *options.events, "events file",
                                                    GameFiles(options.savePath, options.level));
    }
    // From before the save is opened: a signal ends the run through the shutdown that saves it.
    const QuitSignal quit;
    RunLog log(err, options.verbose);
    const std::unique_ptr<engine::World> started =
        StartGame({options.level, options.savePath, options.seed, {}, options.repair});
    // Reached once StartGame has returned, so a start that throws does not open a log here.
    log.OpenBeside(options.savePath);
    engine::World& world = *started;
    const GoldLedger ledger(world);
    std::unique_ptr<EventsFile> events;
    if (eventsTarget) {
        // Declared after the world and the target it is built on, so it is destroyed before both.
        events = std::make_unique<EventsFile>(world, *eventsTarget);
    }
    if (options.autopilot) {
        world.CreateObject("Autopilot").Add<Autopilot>();
    }

    std::optional<ProgressLine> progress;
    if (options.progressLine) {
        progress.emplace(out, options.seconds);
    }
    // Rounded to the nearest whole frame: 10 seconds give 600 frames, 0.01 seconds give 0.6 and so
    // one frame. The signal is checked between ticks, so a tick that has begun is finished.
    const auto frames = static_cast<std::uint64_t>(std::llround(options.seconds * FRAMES_PER_SECOND));
    const float frameTime = 1.0f / FRAMES_PER_SECOND;
    for (std::uint64_t i = 0; i < frames && !quit.Raised(); ++i) {
        world.Tick(frameTime);
        if (progress) {
            // The facts go in as a callable, so the searches of the world in ProgressFacts run
            // when Update asks for them.
            progress->Update(world.Time(), [&] { return ProgressFacts(world); });
        }
    }
    // The progress line shares its stream with the summary, so it is cleared before the summary is
    // printed.
    if (progress) {
        progress->Clear();
    }
    const RunSummary summary = RunSummary::Of(world, ledger, options.seed, options.savePath);
    world.Shutdown();
    if (events) {
        events->Commit();
    }
    out << (options.json ? summary.Json() : summary.Text());
    return quit.ExitCode();
}

}  // namespace app
