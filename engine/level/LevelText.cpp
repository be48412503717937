#include "engine/level/LevelText.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/level/DefaultLevel.h"
#include "engine/level/LevelLoadError.h"

namespace engine::level {

LevelText LevelText::FromFile(const std::filesystem::path& path) {
    const std::string name = path.string();
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        throw LevelLoadError({name + ": cannot read the level: it is a directory"});
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw LevelLoadError({name + ": cannot read the level: " + std::strerror(errno)});
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        throw LevelLoadError({name + ": cannot read the level: " + std::strerror(errno)});
    }
    return {name, content.str()};
}

LevelText LevelText::Default() {
    return {DEFAULT_NAME, std::string(DefaultLevelContent())};
}

LevelText LevelText::FromFileOrDefault(const std::optional<std::filesystem::path>& path) {
    return path ? FromFile(*path) : Default();
}

}  // namespace engine::level
