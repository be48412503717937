#pragma once

#include "engine/log/LogSink.h"

namespace engine {

// Error lines are marked so that they stand out among the information lines.
class StderrLogSink : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override;
};

}  // namespace engine
