#pragma once

#include <chrono>
#include <iosfwd>
#include <string>

namespace app {

// The line `station sim` keeps rewriting in place on a terminal: the simulated time out of the total,
// the speed (simulated seconds per second), the gold and the areas bought. Shown at the start and then
// at most once a second; cleared before the summary.
class ProgressLine {
public:
    ProgressLine(std::ostream& out, double totalSeconds);

    // `facts` is what follows the time and the speed ("gold 40, areas bought 3 of 9"); asked for only
    // when the line is due.
    template <class Facts>
    void Update(double simulatedSeconds, Facts facts) {
        const auto now = std::chrono::steady_clock::now();
        if (shown_ && now - lastShown_ < std::chrono::seconds(1)) {
            return;
        }
        Show(simulatedSeconds, now, facts());
    }
    void Clear();

private:
    void Show(double simulatedSeconds, std::chrono::steady_clock::time_point now, const std::string& facts);

    std::ostream& out_;
    double totalSeconds_;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point lastShown_;
    bool shown_ = false;
};

}  // namespace app
