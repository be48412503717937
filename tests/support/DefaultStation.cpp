/*
 * Builds the default station for tests by registering the components, then loading the built-in
 * level into a given world.
 */
#include "tests/support/DefaultStation.h"

#include "app/start/RegisterAllComponents.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LevelText.h"
#include "engine/level/types/TypeRegistry.h"

namespace testing_support {

engine::level::LoadedLevel LoadDefaultStation(engine::World& world) {
    engine::types::TypeRegistry registry;
    app::RegisterAllComponents(registry);
    return engine::level::LevelLoader(registry).Load(engine::level::LevelText::Default(), world);
}

void DefaultStationWorld::LoadStation(std::initializer_list<StationArea> bought, int frames) {
    // The areas must be saved before loading, because the level's creation hooks read them from
    // the store.
    SaveBoughtAreas(world.Preferences(), bought);
    LoadDefaultStation(world);
    Frames(frames);
}

}  // namespace testing_support
