/*
 * Constructing the object registers it with the log and destroying it unregisters it; in between,
 * each line the log writes is stored for the queries to read.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/log/LogSink.h"

namespace engine {

// Keeps the lines written while it is attached; attaches itself for its lifetime.
class CaptureLogSink : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
        friend bool operator==(const Line&, const Line&) = default;
    };

    CaptureLogSink() { Log::AddSink(*this); }
    // The log holds this object's address, and an implicit copy would carry the lines without
    // being registered.
    CaptureLogSink(const CaptureLogSink&) = delete;
    CaptureLogSink& operator=(const CaptureLogSink&) = delete;
    ~CaptureLogSink() override { Log::RemoveSink(*this); }

    void Write(LogLevel level, std::string_view line) override {
        lines_.push_back({level, std::string(line)});
    }

    // Refers to the live storage, so later writes and Clear show through it.
    const std::vector<Line>& Lines() const { return lines_; }
    std::vector<std::string> Texts() const;
    std::vector<std::string> Errors() const;
    bool Contains(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

}  // namespace engine
