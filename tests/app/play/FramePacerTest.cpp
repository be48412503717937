#include <gtest/gtest.h>

#include "app/play/FramePacer.h"

namespace {

constexpr double PERIOD = 1.0 / 60.0;

// Frames run at the period; a slow frame is followed at once; a stall restarts the schedule rather
// than letting the next frames start back to back to catch up.
TEST(FramePacer, PacesAtThePeriodAndNeverCatchesUpAfterAStall) {
    app::FramePacer pacer(PERIOD);
    EXPECT_EQ(pacer.WaitBeforeFrame(10.0), 0);
    pacer.FrameStarted(10.0);
    // A frame that took a quarter of the period waits for the rest.
    EXPECT_NEAR(pacer.WaitBeforeFrame(10.0 + PERIOD / 4), PERIOD * 3 / 4, 1e-9);
    pacer.FrameStarted(10.0 + PERIOD);
    // Late by half a period: starts at once, the schedule keeps its beat.
    EXPECT_EQ(pacer.WaitBeforeFrame(10.0 + PERIOD * 2.5), 0);
    pacer.FrameStarted(10.0 + PERIOD * 2.5);
    EXPECT_NEAR(pacer.WaitBeforeFrame(10.0 + PERIOD * 2.6), PERIOD * 0.4, 1e-9);
    pacer.FrameStarted(10.0 + PERIOD * 3);

    // A two-second stall: one frame now, the next a whole period later.
    const double late = 10.0 + PERIOD * 3 + 2.0;
    EXPECT_EQ(pacer.WaitBeforeFrame(late), 0);
    pacer.FrameStarted(late);
    EXPECT_NEAR(pacer.WaitBeforeFrame(late + PERIOD / 10), PERIOD * 0.9, 1e-9);
}

TEST(FramePacer, MeasuresTheTimeBetweenFrames) {
    app::FramePacer pacer(PERIOD);
    EXPECT_EQ(pacer.MeasuredFrameTime(), 0);
    for (int frame = 0; frame < 600; ++frame) {
        pacer.FrameStarted(frame * 0.02);
    }
    EXPECT_NEAR(pacer.MeasuredFrameTime(), 0.02, 1e-6);
}

}  // namespace
