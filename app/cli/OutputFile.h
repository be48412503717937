#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// A file a command writes (a screenshot, an events file, a report), written so that nothing else is
// ever lost: the target is checked before the command runs, the content goes to a temporary file of
// its own in the target's folder, and only a complete, flushed file is renamed over the target. A write
// that fails removes that temporary file and leaves whatever was at the target as it was.
class OutputFile {
public:
    struct Guarded {
        std::filesystem::path path;
        // What the file is, for the message: "the save file", "the level file".
        std::string what;
    };

    // Refuses (UsageError, one line naming both paths) an empty target, one in a folder that does not
    // exist, one that is there and is no plain file, and one that is any of `guarded` (compared by the
    // file's identity when both are there, by the resolved path otherwise). `what` names the file in
    // messages ("screenshot", "events file").
    OutputFile(std::string_view option, const std::string& target, std::string what,
               std::vector<Guarded> guarded);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // Removes the temporary file of a write that was not committed.
    ~OutputFile();

    const std::filesystem::path& Path() const { return target_; }

    // Starts the temporary file; Append adds to it and Commit makes it the target. Each throws
    // std::runtime_error ("cannot write the WHAT PATH: ...") and removes the temporary file on failure.
    void Begin();
    void Append(std::string_view bytes);
    void Commit();
    // Begin, Append and Commit at once.
    void Write(std::string_view bytes);

private:
    // The checks of the constructor, made again before the rename in case the target changed meanwhile.
    void CheckTarget() const;
    [[noreturn]] void Fail(const std::string& doing, int error);
    void Discard();

    std::string option_;
    std::filesystem::path target_;
    std::string what_;
    std::vector<Guarded> guarded_;
    std::filesystem::path temporary_;
    int descriptor_ = -1;
};

}  // namespace app
