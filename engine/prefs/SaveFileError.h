#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace engine {

// A save file that cannot be read or written; the message names the file and what is wrong with it.
class SaveFileError : public std::runtime_error {
public:
    SaveFileError(const std::filesystem::path& file, std::string_view problem);

    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
};

}  // namespace engine
