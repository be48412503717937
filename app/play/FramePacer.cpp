#include "app/play/FramePacer.h"

namespace app {

namespace {

// Weight of the newest frame in the smoothed frame time: about one second's worth at 60 frames.
constexpr double SMOOTHING = 1.0 / 60.0;

}  // namespace

double FramePacer::WaitBeforeFrame(double now) {
    if (nextStart_ < 0 || now > nextStart_ + period_) {
        nextStart_ = now;
    }
    return nextStart_ > now ? nextStart_ - now : 0;
}

void FramePacer::FrameStarted(double now) {
    if (lastStart_ >= 0) {
        const double interval = now - lastStart_;
        measured_ = measured_ == 0 ? interval : measured_ + (interval - measured_) * SMOOTHING;
    }
    lastStart_ = now;
    nextStart_ = (nextStart_ < 0 ? now : nextStart_) + period_;
}

}  // namespace app
