#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine::level {

// The text of a level file and the name that messages give it.
struct LevelText {
    static constexpr const char* DEFAULT_NAME = "levels/station.json";

    std::string name;
    std::string content;

    // Throws LevelLoadError when the file cannot be read.
    static LevelText FromFile(const std::filesystem::path& path);
    // The station level embedded into the program when it was built.
    static LevelText Default();
    // The file when given, else the default level.
    static LevelText FromFileOrDefault(const std::optional<std::filesystem::path>& path);
};

}  // namespace engine::level
