#pragma once

#include <chrono>
#include <ostream>
#include <string>

namespace app {

// One line, drawn again in place, of how far a balance measurement is: runs done, the slowest
// running run's simulated time and an estimate of the time left. Only for a terminal.
class ProgressBar {
public:
    static constexpr int WIDTH = 30;

    ProgressBar(std::ostream& terminal, int runs, double seconds)
        : terminal_(terminal), runs_(runs), seconds_(seconds), started_(std::chrono::steady_clock::now()) {}

    // `slowest` is the least simulated time among the running runs; `simulated` the simulated
    // seconds of every run together so far.
    void Show(int done, double slowest, double simulated);
    void Finish();

    static std::string Line(int done, int runs, double slowest, double seconds, double secondsLeft,
                            int width);

private:
    std::ostream& terminal_;
    int runs_;
    double seconds_;
    std::chrono::steady_clock::time_point started_;
};

}  // namespace app
