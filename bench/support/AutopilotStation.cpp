/*
 * Builds the world a benchmark plays in two steps, first a save with purchase areas already
 * unlocked, then the level with an autopilot object, sharing one level text and one type registry
 * across all loads.
 */
#include "bench/support/AutopilotStation.h"

#include "app/autopilot/Autopilot.h"
#include "app/start/RegisterAllComponents.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LevelText.h"
#include "engine/level/types/TypeRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/LevelProgressController.h"

namespace bench_support {

namespace {

const engine::level::LevelText& DefaultLevel() {
    static const engine::level::LevelText text = engine::level::LevelText::Default();
    return text;
}

// The initializer lambda registers the components once, on the first call, so repeated loads don't
// pay for it and the registry can stay const.
const engine::types::TypeRegistry& Registry() {
    static const engine::types::TypeRegistry registry = [] {
        engine::types::TypeRegistry made;
        app::RegisterAllComponents(made);
        return made;
    }();
    return registry;
}

}  // namespace

std::unique_ptr<engine::World> StationSave(std::size_t bought) {
    auto world = std::make_unique<engine::World>(engine::WorldSettings{1});
    // Areas count from zero: `bought` = 2 unlocks areas 0 and 1, and 0 leaves the preferences
    // untouched.
    for (std::size_t area = 0; area < bought; ++area) {
        world->Preferences().SetInt(game::LevelProgressController::AreaStatusKey(area),
                                    game::LevelProgressController::AREA_STATUS_UNLOCKED);
    }
    world->SetTargetFrameRate(60);
    return world;
}

void LoadWithAutopilot(engine::World& world) {
    LoadWithAutopilot(world, DefaultLevel());
}

void LoadWithAutopilot(engine::World& world, const engine::level::LevelText& level) {
    engine::level::LevelLoader(Registry()).Load(level, world);
    world.CreateObject("Autopilot").Add<app::Autopilot>();
}

}  // namespace bench_support
