/*
 * Passes each line to the attached sinks in the order they were added, before the caller
 * continues.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <vector>

#include "engine/log/StderrLogSink.h"

namespace engine {

namespace {

// Built on first use, so a sink constructed during static initialisation can already register.
std::vector<LogSink*>& Sinks() {
    static std::vector<LogSink*> sinks;
    return sinks;
}

void Write(LogLevel level, std::string_view line) {
    auto& sinks = Sinks();
    if (sinks.empty()) {
        static StderrLogSink fallback;
        fallback.Write(level, line);
        return;
    }
    // A sink must not add or remove sinks from its Write, as that would invalidate this loop.
    for (LogSink* sink : sinks) {
        sink->Write(level, line);
    }
}

}  // namespace

void Log::Info(std::string_view line) {
    Write(LogLevel::Info, line);
}
void Log::Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

void Log::AddSink(LogSink& sink) {
    Sinks().push_back(&sink);
}

void Log::RemoveSink(LogSink& sink) {
    std::erase(Sinks(), &sink);
}

}  // namespace engine
