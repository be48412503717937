/*
 * Fills a hidden temporary file in the target's folder and renames it over the target, so the path
 * holds either the old content or the whole new one. The order is Begin, Append as often as
 * needed, then Commit; Write runs all three. descriptor_ and temporary_ carry the state between
 * these calls, and Discard brings both back to idle, whichever step was reached.
 */
#include "app/cli/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "app/cli/FilePath.h"
#include "app/cli/UsageError.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// Nullopt stands for any failing stat, not only for a missing file. stat follows links, so a link
// gives the status of what it points at.
std::optional<struct stat> StatusOf(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return status;
}

// The same file: the same inode when both are there (a link or another spelling of the path), else the
// same place once symbolic links and dots are resolved (a side file that is not made yet).
bool SameFile(const fs::path& a, const fs::path& b) {
    const std::optional<struct stat> first = StatusOf(a);
    const std::optional<struct stat> second = StatusOf(b);
    if (first && second) {
        // Inode numbers are unique only within one file system, so the device has to match as
        // well.
        return first->st_dev == second->st_dev && first->st_ino == second->st_ino;
    }
    std::error_code error;
    const fs::path resolvedA = fs::weakly_canonical(fs::absolute(a, error), error);
    const fs::path resolvedB = fs::weakly_canonical(fs::absolute(b, error), error);
    return !error && resolvedA == resolvedB;
}

fs::path FolderOf(const fs::path& target) {
    // A bare name such as "shot.png" has an empty parent path, which names no folder; "." does.
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// The target's own permissions when it is replaced, else those a new file gets.
mode_t ModeFor(const fs::path& target) {
    if (const std::optional<struct stat> status = StatusOf(target)) {
        // Drops the file type bits of st_mode and keeps the permission, setuid, setgid and sticky
        // bits.
        return status->st_mode & 07777;
    }
    // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives 0666
    // & ~022 = 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

std::string Reason(int error) {
    const std::string text = std::strerror(error);
    return error == ENOSPC || error == EDQUOT ? "the disk is full (" + text + ")" : text;
}

}  // namespace

OutputFile::OutputFile(std::string_view option, const std::string& target, std::string what,
                       std::vector<Guarded> guarded)
    : option_(option),
      target_(CheckedFilePath(option, target)),
      what_(std::move(what)),
      guarded_(std::move(guarded)) {
    CheckTarget();
}

OutputFile::~OutputFile() {
    Discard();
}

void OutputFile::CheckTarget() const {
    if (std::optional<std::string_view> kind = NotAFile(target_)) {
        throw UsageError(target_.string() + ": is " + std::string(*kind) + ", not a file");
    }
    const fs::path folder = FolderOf(target_);
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        throw UsageError(option_ + " " + target_.string() + ": the folder " + folder.string() +
                         (fs::exists(folder, error) ? " is not a folder" : " does not exist"));
    }
    for (const Guarded& file : guarded_) {
        if (SameFile(target_, file.path)) {
            throw UsageError(option_ + " " + target_.string() + ": is " + file.what + " " +
                             file.path.string() + "; refusing to write over it");
        }
    }
}

void OutputFile::Begin() {
    Discard();
    // mkstemp replaces the six X in place, so the name must be a writable string that ends in
    // them: "out/shot.png" gives "out/.shot.png.XXXXXX". Sharing the folder keeps the later rename
    // within one file system.
    std::string name = (FolderOf(target_) / ("." + target_.filename().string() + ".XXXXXX")).string();
    descriptor_ = mkstemp(name.data());
    if (descriptor_ < 0) {
        Fail("creating a temporary file beside it", errno);
    }
    // Set only once the file exists, so a failed mkstemp leaves Discard nothing to unlink.
    temporary_ = name;
    // mkstemp creates the file readable by its owner alone, so the wanted mode is set by hand.
    if (fchmod(descriptor_, ModeFor(target_)) != 0) {
        Fail("setting its permissions", errno);
    }
}

void OutputFile::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than it was given; the loop goes on with the rest. EINTR
        // means that nothing was written yet.
        const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("writing", errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void OutputFile::Commit() {
    // The content must be on disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (fsync(descriptor_) != 0) {
        Fail("flushing", errno);
    }
    const int descriptor = descriptor_;
    // Forgotten before close, so that Discard after a failed close does not close the same number
    // twice.
    descriptor_ = -1;
    if (close(descriptor) != 0) {
        Fail("closing", errno);
    }
    try {
        CheckTarget();
    } catch (...) {
        // CheckTarget throws without going through Fail, so the temporary file is removed here.
        Discard();
        throw;
    }
    if (rename(temporary_.c_str(), target_.c_str()) != 0) {
        Fail("renaming it into place", errno);
    }
    temporary_.clear();
    // The rename itself lasts once the folder is flushed; a folder that cannot be flushed loses nothing.
    if (const int folder = open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY); folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

void OutputFile::Write(std::string_view bytes) {
    Begin();
    Append(bytes);
    Commit();
}

// The error number comes in by value, because the close and unlink in Discard may change errno
// before the message is built.
void OutputFile::Fail(const std::string& doing, int error) {
    Discard();
    throw std::runtime_error("cannot write the " + what_ + " " + target_.string() + ": " + Reason(error) +
                             " (while " + doing + ")");
}

void OutputFile::Discard() {
    if (descriptor_ >= 0) {
        close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporary_.empty()) {
        unlink(temporary_.c_str());
        temporary_.clear();
    }
}

}  // namespace app
