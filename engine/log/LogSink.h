#pragma once

#include <string_view>

namespace engine {

enum class LogLevel { Info, Error };

// Somewhere log lines go.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

}  // namespace engine
