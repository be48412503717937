/*
 * Redraws one terminal line by returning to its start and erasing what is left of a longer one.
 * Show estimates the time left and passes it to Line, which only formats.
 */
#include "app/balance/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

std::string ProgressBar::Line(int done, int runs, double slowest, double seconds, double secondsLeft,
                              int width) {
    // Rounds down: 3 of 8 runs at width 30 fill 11 places.
    const int filled = runs > 0 ? width * done / runs : width;
    const auto left = static_cast<long>(std::lround(std::max(secondsLeft, 0.0)));
    char text[160];
    std::snprintf(text, sizeof text, "[%s%s] %d/%d runs, slowest at %.0f of %.0f s, about %ld:%02ld left",
                  std::string(static_cast<std::size_t>(filled), '#').c_str(),
                  std::string(static_cast<std::size_t>(width - filled), '.').c_str(), done, runs, slowest,
                  seconds, left / 60, left % 60);
    return text;
}

void ProgressBar::Show(int done, double slowest, double simulated) {
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    const double total = seconds_ * runs_;
    // Takes the pace so far for the rest: 20 s spent on 100 of 400 simulated seconds leave 20 *
    // 300 / 100 = 60 s.
    const double left = simulated > 0 ? elapsed * (total - simulated) / simulated : 0;
    terminal_ << "\r" << Line(done, runs_, slowest, seconds_, left, WIDTH) << "\033[K" << std::flush;
}

void ProgressBar::Finish() {
    terminal_ << "\r\033[K" << std::flush;
}

}  // namespace app
