/*
 * Turns the start settings into a world with its level built, and derives the fixed step from the
 * world's frame rate. StartGame reads the level, opens the store, then makes the world, so an
 * error in either input leaves no world behind. The caller owns the result.
 */
#include "app/start/GameStart.h"

#include "app/start/RegisterAllComponents.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/types/TypeRegistry.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/scene/World.h"

namespace app {

namespace {

// Until the game sets its own.
constexpr int FRAMES_PER_SECOND = 60;

}  // namespace

std::unique_ptr<engine::World> StartGame(const GameStart& start) {
    engine::types::TypeRegistry registry;
    RegisterAllComponents(registry);
    const engine::level::CheckedLevel level =
        engine::level::LevelLoader(registry).Read(engine::level::LevelText::FromFileOrDefault(start.level));
    auto store = std::make_unique<engine::SqlitePreferenceStore>(
        start.savePath, start.repair ? engine::SqlitePreferenceStore::IfDamaged::StartFromWhatCanBeRead
                                     : engine::SqlitePreferenceStore::IfDamaged::Refuse);

    auto world = std::make_unique<engine::World>(engine::WorldSettings{start.seed});
    world->SetPreferenceStore(std::move(store));
    world->SetTargetFrameRate(FRAMES_PER_SECOND);
    engine::DisplaySize::Of(*world) = start.display;
    // Building comes last, so that what it creates finds the store, the frame rate and the display
    // size already set.
    level.Build(*world);
    return world;
}

float FixedFrameTime(const engine::World& world) {
    // A rate of 0 or less falls back to 60; a rate of 30 gives a step of about 0.033 seconds.
    const int rate = world.TargetFrameRate() > 0 ? world.TargetFrameRate() : FRAMES_PER_SECOND;
    return 1.0f / static_cast<float>(rate);
}

}  // namespace app
