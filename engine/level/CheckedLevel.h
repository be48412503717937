#pragma once

#include <cstddef>
#include <memory>

#include "engine/level/LoadedLevel.h"

namespace engine {
class ComponentTypes;
class World;
}  // namespace engine

namespace engine::level {

struct LevelData;

// A level file that was read and found without problems, ready to build. Lets a caller refuse a
// bad file before touching anything (the save), then build without reading it again. It uses the
// types of the registry that read it, which must outlive it.
class CheckedLevel {
public:
    CheckedLevel(LevelData data, std::shared_ptr<const ComponentTypes> componentTypes);
    CheckedLevel(CheckedLevel&&) noexcept;
    CheckedLevel& operator=(CheckedLevel&&) noexcept;
    ~CheckedLevel();

    std::size_t ObjectCount() const;
    std::size_t TemplateCount() const;
    std::size_t AssetCount() const;

    // Builds the level into `world`: its scene joins the world's scene, its templates wait outside
    // it for World::Instantiate, which can copy the level's component types from then on. Cannot
    // fail; may be called again for another world.
    LoadedLevel Build(World& world) const;

private:
    std::unique_ptr<LevelData> data_;
    std::shared_ptr<const ComponentTypes> componentTypes_;
};

}  // namespace engine::level
