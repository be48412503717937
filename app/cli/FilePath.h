#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// What kind of thing a path names when it is there and no plain file ("a folder", "a FIFO", "a device",
// "a socket"), following symbolic links; none for a plain file or nothing at all.
std::optional<std::string_view> NotAFile(const std::filesystem::path& path);

// A path given for `option` that must name a file: refuses (UsageError) an empty one, one that ends in a
// slash, and one that names a folder, FIFO, device or socket, before anything opens it.
std::filesystem::path CheckedFilePath(std::string_view option, const std::string& given);

}  // namespace app
