#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// A save file that cannot be read or written; the message names the file and what is wrong with it.
class SaveFileError : public std::runtime_error {
public:
    enum class Cause {
        // The file is not a save this build can use as it stands: foreign, of another version, or with a
        // journal beside it that cannot be replayed. The user must act.
        BadFile,
        // A Station save that is damaged or cannot be written as it stands; what it holds can still be
        // partly read, so it can be moved aside and started again from (SqlitePreferenceStore's repair).
        Damaged,
        // The file is fine but cannot be used now: another process uses it.
        Unavailable,
        // The file is fine but the disk it is on is full (or the quota used up).
        DiskFull,
    };

    SaveFileError(const std::filesystem::path& file, std::string_view problem, Cause cause = Cause::BadFile);

    // Whether a failed file operation ran out of space or of quota.
    static bool DiskFull(std::error_code error);

    const std::filesystem::path& File() const { return file_; }
    // What is wrong, without the file's name in front.
    const std::string& Problem() const { return problem_; }
    Cause Reason() const { return cause_; }

private:
    std::filesystem::path file_;
    std::string problem_;
    Cause cause_;
};

}  // namespace engine
