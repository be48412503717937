#include "app/cli/FilePath.h"

#include <sys/stat.h>

#include "app/cli/UsageError.h"

namespace app {

std::optional<std::string_view> NotAFile(const std::filesystem::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    switch (status.st_mode & S_IFMT) {
        case S_IFDIR:
            return "a folder";
        case S_IFIFO:
            return "a FIFO";
        case S_IFCHR:
        case S_IFBLK:
            return "a device";
        case S_IFSOCK:
            return "a socket";
        default:
            return std::nullopt;
    }
}

// Refused before anything opens them: SQLite and the level reader would block on a FIFO, read a device for
// ever, or make folders for a path that ends in one; a writer would fill a device or replace a folder.
std::filesystem::path CheckedFilePath(std::string_view option, const std::string& given) {
    if (given.empty()) {
        throw UsageError(std::string(option) + ": the path is empty");
    }
    if (given.back() == '/') {
        throw UsageError(given + ": names a folder, not a file");
    }
    if (std::optional<std::string_view> kind = NotAFile(given)) {
        throw UsageError(given + ": is " + std::string(*kind) + ", not a file");
    }
    return given;
}

}  // namespace app
