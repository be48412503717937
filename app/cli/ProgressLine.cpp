#include "app/cli/ProgressLine.h"

#include <cmath>
#include <ostream>

#include "framework/parsing/NumberText.h"

namespace app {

namespace {

// Back to the start of the line, and the rest of an earlier, longer line wiped.
constexpr const char* REWRITE = "\r\033[K";

std::string Seconds(double seconds) {
    return framework::NumberText::Format(static_cast<float>(std::floor(seconds)));
}

}  // namespace

ProgressLine::ProgressLine(std::ostream& out, double totalSeconds)
    : out_(out), totalSeconds_(totalSeconds), started_(std::chrono::steady_clock::now()) {}

void ProgressLine::Show(double simulatedSeconds, std::chrono::steady_clock::time_point now,
                        const std::string& facts) {
    const double wall = std::chrono::duration<double>(now - started_).count();
    out_ << REWRITE << "sim: " << Seconds(simulatedSeconds) << " of " << Seconds(totalSeconds_)
         << " s simulated";
    // The first line comes before there is a speed to tell.
    if (shown_ && wall > 0) {
        out_ << ", " << std::lround(simulatedSeconds / wall) << " s/s";
    }
    out_ << ", " << facts << std::flush;
    lastShown_ = now;
    shown_ = true;
}

void ProgressLine::Clear() {
    if (shown_) {
        out_ << REWRITE << std::flush;
    }
}

}  // namespace app
