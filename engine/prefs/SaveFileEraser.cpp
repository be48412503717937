/*
 * Deletes a save in a fixed order: the path is checked, the lock taken, the marker verified, then
 * the journals and the save removed. A failure at one step throws and skips the rest.
 */
#include "engine/prefs/SaveFileEraser.h"

#include <string>
#include <system_error>

#include "engine/prefs/SaveFileError.h"
#include "engine/prefs/SaveFileLock.h"
#include "engine/prefs/SaveFileReader.h"
#include "engine/prefs/SaveFileSchema.h"

namespace engine {
namespace {

void Remove(const std::filesystem::path& file, const std::filesystem::path& save) {
    std::error_code error;
    // A missing file is not an error here, so absent journals pass.
    std::filesystem::remove(file, error);
    if (error) {
        throw SaveFileError(save, "cannot delete " + file.string() + " (" + error.message() + ")");
    }
}

}  // namespace

bool SaveFileEraser::Erase(const std::filesystem::path& file) {
    // A path such as "saves/" has no file name.
    if (!file.has_filename()) {
        throw SaveFileError(file, "the save path names a folder, not a file");
    }
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        if (error && error != std::errc::no_such_file_or_directory) {
            throw SaveFileError(file, "cannot look at the save file (" + error.message() + ")");
        }
        return false;
    }
    // Taken before the marker check and held until return, so it covers both check and removal.
    SaveFileLock lock(file);
    SaveFileReader::CheckMarker(file);
    // The journal files first: left without the save they would be taken for a new save's own.
    for (std::string_view suffix : SaveFileSchema::JOURNAL_SUFFIXES) {
        Remove(std::filesystem::path(file) += suffix, file);
    }
    Remove(file, file);
    return true;
}

}  // namespace engine
