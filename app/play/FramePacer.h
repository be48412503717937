#pragma once

namespace app {

// Paces frames at a fixed period on a clock in seconds. Each frame asks how long to wait before it
// starts; a frame that starts late by more than one period (a stall, a dragged window) restarts the
// schedule from now instead of hurrying to catch up. Measures the time between frame starts.
class FramePacer {
public:
    explicit FramePacer(double period) : period_(period) {}

    // Seconds to wait from `now` before starting the next frame (0 when it is due or late).
    double WaitBeforeFrame(double now);
    // Marks the start of a frame at `now`.
    void FrameStarted(double now);

    // The measured time between frame starts, smoothed over the last second or so; 0 before two frames.
    double MeasuredFrameTime() const { return measured_; }

private:
    double period_;
    double nextStart_ = -1;
    double lastStart_ = -1;
    double measured_ = 0;
};

}  // namespace app
