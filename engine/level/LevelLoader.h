#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/level/CheckedLevel.h"
#include "engine/level/LevelText.h"
#include "engine/level/LoadedLevel.h"

namespace engine {
class World;
}

namespace engine::types {
class TypeRegistry;
}  // namespace engine::types

namespace engine::level {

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
    explicit LevelLoader(const types::TypeRegistry& registry) : registry_(registry) {}

    // Reads and checks a level; throws LevelLoadError with every problem found.
    CheckedLevel Read(const LevelText& text) const;
    // The same, reporting the problems (or the level's size) instead of throwing.
    LevelCheck Check(const LevelText& text) const;
    // Read, then Build into `world`. On a LevelLoadError the world is as it was.
    LoadedLevel Load(const LevelText& text, World& world) const;

private:
    const types::TypeRegistry& registry_;
};

}  // namespace engine::level
