#pragma once

#include <string_view>

#include "engine/log/LogSink.h"

namespace engine {

// The debug log: plain information and error lines, written to every attached sink.
// With no sink attached, lines go to standard error.
class Log {
public:
    static void Info(std::string_view line);
    static void Error(std::string_view line);

    static void AddSink(LogSink& sink);
    static void RemoveSink(LogSink& sink);
};

}  // namespace engine
