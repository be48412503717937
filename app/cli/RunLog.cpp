/*
 * Receives the engine's log lines for the object's lifetime and passes them to the error stream
 * and to a file of limited size. Write holds lines until OpenBeside knows the path, which then
 * replays them in order. size_ follows the file's length, so that WriteToFile can tell when
 * StartFile must begin a new one.
 */
#include "app/cli/RunLog.h"

#include <optional>
#include <ostream>
#include <system_error>

#include "app/cli/FilePath.h"
#include "engine/log/Log.h"

namespace app {

namespace {

constexpr std::string_view ERROR_MARK = "error: ";

}  // namespace

RunLog::RunLog(std::ostream& err, bool verbose) : err_(err), verbose_(verbose) {
    engine::Log::AddSink(*this);
}

RunLog::~RunLog() {
    engine::Log::RemoveSink(*this);
}

std::filesystem::path RunLog::FileBeside(const std::filesystem::path& savePath) {
    return savePath.parent_path() / FILE_NAME;
}

void RunLog::OpenBeside(const std::filesystem::path& savePath) {
    path_ = FileBeside(savePath);
    StartFile();
    // Set even when the file could not be opened: later lines are then dropped in WriteToFile
    // instead of piling up in held_.
    open_ = true;
    for (const auto& [level, line] : held_) {
        WriteToFile(level, line);
    }
    held_.clear();
}

void RunLog::Write(engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) {
        err_ << "station: " << ERROR_MARK << line << '\n';
    } else if (verbose_) {
        err_ << line << '\n';
    }
    if (open_) {
        WriteToFile(level, line);
    } else {
        held_.emplace_back(level, line);
    }
}

void RunLog::WriteToFile(engine::LogLevel level, std::string_view line) {
    if (!file_.is_open()) {
        return;
    }
    const std::string text =
        (level == engine::LogLevel::Error ? std::string(ERROR_MARK) : "") + std::string(line) + '\n';
    // Flushed line by line, so the last lines before a crash are in the file.
    file_ << text << std::flush;
    size_ += text.size();
    // Checked after writing, so the file can pass MAX_SIZE by part of its last line.
    if (size_ >= MAX_SIZE) {
        file_.close();
        StartFile();
    }
}

// Opens the file to append, after moving a full one aside as the one earlier file.
void RunLog::StartFile() {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    // A missing file sets the error and skips the rename. A rename replaces an earlier ".1".
    if (!error && size >= MAX_SIZE) {
        std::filesystem::rename(path_, std::filesystem::path(path_) += ".1", error);
    }
    // A FIFO or a device there would block the game or fill up; a link to one is followed by NotAFile too.
    const std::optional<std::string_view> notAFile = NotAFile(path_);
    if (!notAFile) {
        file_.open(path_, std::ios::app | std::ios::binary);
    }
    if (!file_.is_open()) {
        err_ << "station: " << path_.string() << ": cannot write the log file; the run goes on without it\n";
        return;
    }
    // Appending continues an existing file, so the count starts at its present length.
    size_ = std::filesystem::file_size(path_, error);
    if (error) {
        size_ = 0;
    }
}

}  // namespace app
