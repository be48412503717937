#pragma once

#include "engine/log/Log.h"
#include "engine/log/LogSink.h"

namespace engine {

// Swallows every line while it is attached, so that a program that runs the game many times over
// (a benchmark) stays quiet; attaches itself for its lifetime.
class SilentLogSink : public LogSink {
public:
    SilentLogSink() { Log::AddSink(*this); }
    SilentLogSink(const SilentLogSink&) = delete;
    SilentLogSink& operator=(const SilentLogSink&) = delete;
    ~SilentLogSink() override { Log::RemoveSink(*this); }

    void Write(LogLevel, std::string_view) override {}
};

}  // namespace engine
