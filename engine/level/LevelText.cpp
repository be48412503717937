/*
 * Gets the text of a level from a file or from the copy built into the program, paired with the
 * name that messages use. A failed read ends in a LevelLoadError.
 */
#include "engine/level/LevelText.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/level/DefaultLevel.h"
#include "engine/level/LevelLoadError.h"

namespace engine::level {

namespace {

// Far above any real level; stops a device or a runaway file from being read forever.
constexpr std::size_t MAX_LEVEL_BYTES = 64 * 1024 * 1024;

}  // namespace

LevelText LevelText::FromFile(const std::filesystem::path& path) {
    const std::string name = path.string();
    std::error_code error;
    // With an error code the test does not throw; a missing path counts as no directory and fails
    // at the open below.
    if (std::filesystem::is_directory(path, error)) {
        throw LevelLoadError({name + ": cannot read the level: it is a directory"});
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw LevelLoadError({name + ": cannot read the level: " + std::strerror(errno)});
    }
    std::string content;
    std::vector<char> chunk(64 * 1024);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        // The last read usually comes up short and fails the stream, but gcount still tells how
        // many bytes to keep.
        content.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (content.size() > MAX_LEVEL_BYTES) {
            throw LevelLoadError({name + ": cannot read the level: it is larger than 64 MiB"});
        }
    }
    // Reaching the end also sets the fail bit, so only bad() means a read error.
    if (in.bad()) {
        throw LevelLoadError({name + ": cannot read the level: " + std::strerror(errno)});
    }
    return {name, std::move(content)};
}

LevelText LevelText::Default() {
    return {DEFAULT_NAME, std::string(DefaultLevelContent())};
}

LevelText LevelText::FromFileOrDefault(const std::optional<std::filesystem::path>& path) {
    return path ? FromFile(*path) : Default();
}

}  // namespace engine::level
