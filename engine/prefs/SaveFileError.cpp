#include "engine/prefs/SaveFileError.h"

#include <string>

namespace engine {

SaveFileError::SaveFileError(const std::filesystem::path& file, std::string_view problem)
    : std::runtime_error(file.string() + ": " + std::string(problem)), file(file) {}

}  // namespace engine
