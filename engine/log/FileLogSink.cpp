/*
 * Appends each line to a file opened once in the constructor, keeping what it already held.
 */
#include "engine/log/FileLogSink.h"

#include <stdexcept>

namespace engine {

FileLogSink::FileLogSink(const std::filesystem::path& path) : file_(path, std::ios::app) {
    if (!file_) {
        throw std::runtime_error(path.string() + ": cannot open the log file for writing");
    }
}

void FileLogSink::Write(LogLevel level, std::string_view line) {
    file_ << (level == LogLevel::Error ? "error: " : "") << line << '\n';
    // Flushed per line so that a crash right afterwards does not lose it.
    file_.flush();
}

}  // namespace engine
