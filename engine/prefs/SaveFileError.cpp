/*
 * Builds the message as file, colon, problem, and tells out-of-space errors from others.
 */
#include "engine/prefs/SaveFileError.h"

#include <cerrno>
#include <string>

namespace engine {

SaveFileError::SaveFileError(const std::filesystem::path& file, std::string_view problem, Cause cause)
    : std::runtime_error(file.string() + ": " + std::string(problem)),
      file_(file),
      problem_(problem),
      cause_(cause) {}

bool SaveFileError::DiskFull(std::error_code error) {
    // EDQUOT is wrapped by hand because std::errc has no name for it.
    return error == std::errc::no_space_on_device ||
           error == std::error_code(EDQUOT, std::generic_category());
}

}  // namespace engine
