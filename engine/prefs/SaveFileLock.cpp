#include "engine/prefs/SaveFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "engine/prefs/SaveFileError.h"

namespace engine {
namespace {

bool SameFile(int descriptor, const std::filesystem::path& path) {
    struct stat held {};
    struct stat named {};
    return fstat(descriptor, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

[[noreturn]] void FailToLock(const std::filesystem::path& save, int error) {
    const std::error_code code(error, std::generic_category());
    const std::string reason = code.message();
    if (SaveFileError::DiskFull(code)) {
        throw SaveFileError(save, "cannot lock the save file: the disk is full (" + reason + ")",
                            SaveFileError::Cause::DiskFull);
    }
    throw SaveFileError(save, "cannot lock the save file (" + reason + ")");
}

}  // namespace

SaveFileLock::SaveFileLock(const std::filesystem::path& save) : lockFile_(LockFileOf(save)) {
    for (;;) {
        const int descriptor = open(lockFile_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (descriptor < 0) {
            FailToLock(save, errno);
        }
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            close(descriptor);
            if (error == EWOULDBLOCK) {
                throw SaveFileError(save, "another Station process uses this save; nothing was changed",
                                    SaveFileError::Cause::Unavailable);
            }
            FailToLock(save, error);
        }
        // A holder removes the lock file as it lets go. If that happened between our open and our lock, we
        // hold a file that no longer has the name and keeps nobody out: take the one that is there now.
        if (SameFile(descriptor, lockFile_)) {
            descriptor_ = descriptor;
            return;
        }
        close(descriptor);
    }
}

SaveFileLock::~SaveFileLock() {
    // Removed while still held: whoever opens the old file next sees that it lost its name and retries.
    unlink(lockFile_.c_str());
    close(descriptor_);
}

std::filesystem::path SaveFileLock::LockFileOf(const std::filesystem::path& save) {
    return std::filesystem::path(save) += "-lock";
}

}  // namespace engine
