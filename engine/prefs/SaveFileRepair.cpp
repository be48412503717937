#include "engine/prefs/SaveFileRepair.h"

#include <ctime>
#include <string>
#include <system_error>

#include "engine/prefs/SaveFileError.h"
#include "engine/prefs/SaveFileSchema.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file) += suffix;
}

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

// The first free name of the form "<save>.damaged-<time>[-N]", free for the save and its journals alike.
fs::path FreeName(const fs::path& file) {
    const fs::path base = WithSuffix(file, ".damaged-" + LocalTimeStamp());
    for (int number = 1;; ++number) {
        const fs::path candidate = number == 1 ? base : WithSuffix(base, "-" + std::to_string(number));
        bool taken = fs::exists(fs::symlink_status(candidate));
        for (std::string_view suffix : SaveFileSchema::JOURNAL_SUFFIXES) {
            taken = taken || fs::exists(fs::symlink_status(WithSuffix(candidate, suffix)));
        }
        if (!taken) {
            return candidate;
        }
    }
}

// Journals first back, the save last, so that the save never stands beside journals that are not its own.
void MoveAllBack(const fs::path& movedTo, const fs::path& file) {
    std::error_code ignored;
    for (std::string_view suffix : SaveFileSchema::JOURNAL_SUFFIXES) {
        if (fs::exists(fs::symlink_status(WithSuffix(movedTo, suffix)))) {
            fs::rename(WithSuffix(movedTo, suffix), WithSuffix(file, suffix), ignored);
        }
    }
    if (fs::exists(fs::symlink_status(movedTo))) {
        fs::rename(movedTo, file, ignored);
    }
}

}  // namespace

fs::path SaveFileRepair::MoveAside(const fs::path& file) {
    const fs::path movedTo = FreeName(file);
    std::error_code error;
    // The save first: the journals beside a save that is gone are never taken for anything.
    fs::rename(file, movedTo, error);
    for (std::string_view suffix : SaveFileSchema::JOURNAL_SUFFIXES) {
        if (!error && fs::exists(fs::symlink_status(WithSuffix(file, suffix)))) {
            fs::rename(WithSuffix(file, suffix), WithSuffix(movedTo, suffix), error);
        }
    }
    if (error) {
        MoveAllBack(movedTo, file);
        throw SaveFileError(
            file, "cannot move the damaged save aside to " + movedTo.string() + " (" + error.message() + ")");
    }
    return movedTo;
}

void SaveFileRepair::MoveBack(const fs::path& movedTo, const fs::path& file) {
    MoveAllBack(movedTo, file);
}

}  // namespace engine
