#include "app/cli/SimCommand.h"

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "app/autopilot/Autopilot.h"
#include "app/cli/EventsFile.h"
#include "app/cli/GameFiles.h"
#include "app/cli/OutputFile.h"
#include "app/start/GameStart.h"
#include "engine/scene/World.h"
#include "game/areas/FuelSummary.h"
#include "game/cars/CarSummary.h"
#include "game/flow/ProgressionSummary.h"
#include "game/flow/SimSummary.h"
#include "game/player/StackTally.h"

namespace app {

namespace {

constexpr int FRAMES_PER_SECOND = 60;

}  // namespace

int RunSim(const SimOptions& options, std::ostream& out) {
    // Checked before the game starts, so that a refused path changes nothing.
    std::unique_ptr<OutputFile> eventsTarget;
    if (options.events) {
        eventsTarget = std::make_unique<OutputFile>("--events", *options.events, "events file",
                                                    GameFiles(options.savePath, options.level));
    }
    const std::unique_ptr<engine::World> started =
        StartGame({options.level, options.savePath, options.seed, {}});
    engine::World& world = *started;
    std::unique_ptr<EventsFile> events;
    if (eventsTarget) {
        events = std::make_unique<EventsFile>(world, *eventsTarget);
    }
    if (options.autopilot) {
        world.CreateObject("Autopilot").Add<Autopilot>();
    }

    const auto frames = static_cast<std::uint64_t>(std::llround(options.seconds * FRAMES_PER_SECOND));
    const float frameTime = 1.0f / FRAMES_PER_SECOND;
    for (std::uint64_t i = 0; i < frames; ++i) {
        world.Tick(frameTime);
    }
    const game::StackTally items = game::StackTally::Of(world);
    const std::string summary = game::SimSummary(world) + ", " + game::CarSummary(world) +
                                ", items picked up " + std::to_string(items.pickedUp) + ", put down " +
                                std::to_string(items.putDown) + ", thrown away " +
                                std::to_string(items.thrownAway) + ", " + game::FuelSummary(world) + ", " +
                                game::ProgressionSummary(world);
    world.Shutdown();
    if (events) {
        events->Commit();
    }

    out << "sim: " << world.FrameCount() << " frames, " << world.Time() << " s simulated, seed "
        << options.seed << ": " << summary << "; saved to " << options.savePath.string() << "\n";
    return 0;
}

}  // namespace app
