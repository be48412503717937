#include "engine/prefs/SaveFileError.h"

#include <string>

namespace engine {

SaveFileError::SaveFileError(const std::filesystem::path& file, std::string_view problem, Cause cause)
    : std::runtime_error(file.string() + ": " + std::string(problem)), file_(file), cause_(cause) {}

}  // namespace engine
