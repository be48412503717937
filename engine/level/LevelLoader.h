#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/level/LoadedLevel.h"
#include "engine/level/LevelText.h"

namespace engine {
class World;
}

namespace engine::level {

class TypeRegistry;

// What checking a level found: its error lines, or its size.
struct LevelCheck {
    std::vector<std::string> errors;
    std::size_t objects = 0;
    std::size_t templates = 0;
    std::size_t assets = 0;

    bool Ok() const { return errors.empty(); }
};

// Reads level files with the types of one registry.
class LevelLoader {
public:
    explicit LevelLoader(const TypeRegistry& registry) : registry_(registry) {}

    // Reads and checks a level without building anything.
    LevelCheck Check(const LevelText& text) const;
    // Reads, checks and builds a level into `world`: its scene joins the world's scene, its
    // templates wait outside it for World::Instantiate. Throws LevelLoadError with every problem,
    // and then the world is as it was.
    LoadedLevel Load(const LevelText& text, World& world) const;

private:
    const TypeRegistry& registry_;
};

}  // namespace engine::level
