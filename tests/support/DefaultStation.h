#pragma once

#include <array>
#include <initializer_list>

#include "engine/level/LoadedLevel.h"
#include "engine/math/Vec.h"
#include "engine/scene/World.h"
#include "tests/support/StationSave.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// Makes `world` current, registers every component and loads the built-in station level into it; the
// level's creation hooks read the save in the world's store.
engine::level::LoadedLevel LoadDefaultStation(engine::World& world);

// A test world that holds the built-in station once LoadStation has run.
class DefaultStationWorld : public TestWorld {
protected:
    // Writes the `bought` areas into the world's store, loads the station and ticks its first `frames`.
    void LoadStation(std::initializer_list<StationArea> bought, int frames);
};

// Places in the default station, for fixtures to take in as a base. The car in slot 0 stands at (-6, 0, 8);
// its wheel areas sit a metre outside each wheel.
struct StationPlaces {
    static constexpr engine::Vec3 FRONT_LEFT{-8, 0, 9.3f};
    static constexpr engine::Vec3 REAR_LEFT{-8, 0, 6.7f};
    static constexpr engine::Vec3 FRONT_RIGHT{-4, 0, 9.3f};
    static constexpr engine::Vec3 REAR_RIGHT{-4, 0, 6.7f};
    static constexpr std::array<engine::Vec3, 4> WHEELS = {FRONT_LEFT, REAR_LEFT, FRONT_RIGHT, REAR_RIGHT};
    static constexpr engine::Vec3 DUMPSTER{9, 0, -4};
    static constexpr engine::Vec3 WHEEL_SUPPLY{-9, 0, -6};
};

}  // namespace testing_support
