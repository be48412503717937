#pragma once

#include <filesystem>

namespace engine {

// Keeps every other Station process away from one save for as long as it lives: an exclusive advisory
// lock on a file beside the save ("save.sqlite-lock"). The lock file is removed again when the lock is
// let go, so a finished run leaves nothing behind; one left by a killed process is simply taken over.
class SaveFileLock {
public:
    // The save's folder must exist. Throws SaveFileError, as unavailable when another process holds the
    // lock; nothing is changed then.
    explicit SaveFileLock(const std::filesystem::path& save);
    ~SaveFileLock();
    SaveFileLock(const SaveFileLock&) = delete;
    SaveFileLock& operator=(const SaveFileLock&) = delete;

    static std::filesystem::path LockFileOf(const std::filesystem::path& save);

private:
    std::filesystem::path lockFile_;
    int descriptor_ = -1;
};

}  // namespace engine
