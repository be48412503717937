#pragma once

#include <filesystem>
#include <fstream>

#include "engine/log/LogSink.h"

namespace engine {

// Appends lines to a file; throws std::runtime_error when the file cannot be opened.
class FileLogSink : public LogSink {
public:
    explicit FileLogSink(const std::filesystem::path& path);
    void Write(LogLevel level, std::string_view line) override;

private:
    std::ofstream file_;
};

}  // namespace engine
