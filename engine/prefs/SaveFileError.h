#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace engine {

// A save file that cannot be read or written; the message names the file and what is wrong with it.
class SaveFileError : public std::runtime_error {
public:
    enum class Cause {
        // The file is not a save this build can use as it stands: foreign, damaged, of another version,
        // not writable, or with a journal beside it that cannot be replayed. The user must act.
        BadFile,
        // The file is fine but cannot be used now: another process uses it, or the disk is full.
        Unavailable,
    };

    SaveFileError(const std::filesystem::path& file, std::string_view problem, Cause cause = Cause::BadFile);

    // Whether a failed file operation ran out of space or of quota.
    static bool DiskFull(std::error_code error);

    const std::filesystem::path& File() const { return file_; }
    Cause Reason() const { return cause_; }

private:
    std::filesystem::path file_;
    Cause cause_;
};

}  // namespace engine
