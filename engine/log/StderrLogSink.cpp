/*
 * Prints each line to standard error, passing its length because a view needs no terminator.
 */
#include "engine/log/StderrLogSink.h"

#include <cstdio>

namespace engine {

void StderrLogSink::Write(LogLevel level, std::string_view line) {
    std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "", static_cast<int>(line.size()),
                 line.data());
}

}  // namespace engine
