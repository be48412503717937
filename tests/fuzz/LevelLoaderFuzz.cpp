// Fuzz target: any bytes as a level file. The loader either refuses them with messages that each name
// the file and a place in it, or the level builds into a world that runs a frame.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/start/RegisterAllComponents.h"
#include "engine/level/LevelLoadError.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LevelText.h"
#include "engine/level/types/TypeRegistry.h"
#include "engine/log/SilentLogSink.h"
#include "engine/scene/World.h"

namespace {

const engine::types::TypeRegistry& Registry() {
    static const engine::types::TypeRegistry registry = [] {
        engine::types::TypeRegistry types;
        app::RegisterAllComponents(types);
        return types;
    }();
    return registry;
}

constexpr const char* NAME = "fuzz.json";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::SilentLogSink quiet;
    const engine::level::LevelText text{NAME, std::string(reinterpret_cast<const char*>(data), size)};
    try {
        const engine::level::CheckedLevel level = engine::level::LevelLoader(Registry()).Read(text);
        engine::World world;
        level.Build(world);
        world.Tick(1.0f / 60);
        world.Shutdown();
    } catch (const engine::level::LevelLoadError& error) {
        if (error.Lines().empty()) {
            __builtin_trap();
        }
        for (const std::string& line : error.Lines()) {
            if (!line.starts_with(std::string(NAME) + ":")) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
