/*
 * Checks the two ways a progress bar fills: a chase that closes a share of the remaining gap each
 * frame, and a timed fill that follows an easing curve. SetFillRate stores the target, Fill starts
 * the movement toward it, and the tests read the image's fill amount between frames. A running
 * fill keeps the target it started with until another Fill replaces it.
 */
#include "framework/effects/UI_ProgressBarController.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "tests/support/TestWorld.h"

namespace {

using framework::EasingFunctionType;
using framework::UI_ProgressBarController;

class UI_ProgressBarControllerTest : public testing_support::TestWorld {
protected:
    // A bar whose image shows `fill`, one frame into the run so that frames have a length.
    UI_ProgressBarController& MakeBar(float fill) {
        auto& object = Object("Bar");
        image = &object.Add<engine::Image>();
        image->SetFillAmount(fill);
        auto& bar = object.Add<UI_ProgressBarController>();
        bar.fillImage = image;
        Frames(1);
        return bar;
    }

    float Fill() const { return image->FillAmount(); }

    // Image of the bar made last; Fill() reads this one, so a second MakeBar redirects it.
    engine::Image* image = nullptr;
};

TEST_F(UI_ProgressBarControllerTest, ChaseClosesAShareOfTheGapEachFrameAndStopsShortOfTheTarget) {
    auto& bar = MakeBar(0);
    // With false the call stores the target and leaves the image alone.
    bar.SetFillRate(1, false);
    bar.Fill(false, 0, EasingFunctionType::Linear);
    EXPECT_FLOAT_EQ(Fill(), 1.0f / 60) << "the first step runs at the call";
    Frames(1);
    // Each frame leaves 59/60 of the gap, so two steps from 0 reach about 0.0331.
    EXPECT_NEAR(Fill(), 1 - (59.0f / 60) * (59.0f / 60), 1e-6f);

    Frames(600);
    const float settled = Fill();
    EXPECT_GE(settled, 1 - UI_ProgressBarController::FILL_PRECISION_DELTA);
    // The last step began with a gap above the precision and left 59/60 of it, so the fill rests
    // between these two bounds.
    EXPECT_LT(settled, 1 - UI_ProgressBarController::FILL_PRECISION_DELTA * 59 / 60) << "never snapped";
    Frames(10);
    EXPECT_EQ(Fill(), settled) << "the routine has ended";
}

TEST_F(UI_ProgressBarControllerTest, ChaseWithinThePrecisionEndsWithoutChangingTheFill) {
    // The gap of 0.003 already counts as arrived, so no step is taken.
    auto& bar = MakeBar(0.997f);
    bar.SetFillRate(1, false);
    bar.Fill(false, 0, EasingFunctionType::Linear);
    Frames(5);
    EXPECT_EQ(Fill(), 0.997f);
}

TEST_F(UI_ProgressBarControllerTest, TimedFillFollowsItsCurveFromTheStartValueAndLandsOnTheTarget) {
    struct Case {
        EasingFunctionType easing;
        float atHalf;  // share of the way at half the duration
    };
    // Half the time gives 0.5, 0.5 squared and 0.5 cubed. From 0.2 with 0.8 to go, the quadratic
    // curve stands at 0.4.
    for (const Case& c : {Case{EasingFunctionType::Linear, 0.5f}, Case{EasingFunctionType::Quadratic, 0.25f},
                          Case{EasingFunctionType::Qubic, 0.125f}}) {
        auto& bar = MakeBar(0.2f);
        bar.SetFillRate(1, false);
        bar.Fill(true, 1, c.easing);
        EXPECT_FLOAT_EQ(Fill(), 0.2f) << "the first frame shows the start value";
        Frames(30);
        EXPECT_NEAR(Fill(), 0.2f + c.atHalf * 0.8f, 1e-4f) << static_cast<int>(c.easing);
        // 61 frames in all, one more than the duration needs, so the final value has been written.
        Frames(31);
        EXPECT_EQ(Fill(), 1.0f) << static_cast<int>(c.easing);
    }
}

TEST_F(UI_ProgressBarControllerTest, TimedFillOfNoDurationGoesStraightToTheTarget) {
    auto& bar = MakeBar(0.9f);
    bar.SetFillRate(0.3f, false);
    bar.Fill(true, 0, EasingFunctionType::Quadratic);
    // Reached within the call itself; no frame has passed.
    EXPECT_EQ(Fill(), 0.3f);
}

TEST_F(UI_ProgressBarControllerTest, SetFillRateLeavesARunningFillToItsOwnTarget) {
    auto& bar = MakeBar(0);
    bar.SetFillRate(1, false);
    bar.Fill(false, 0, EasingFunctionType::Linear);
    Frames(10);

    // True writes the image at once, but the running chase still heads for 1 and continues from
    // the new value.
    bar.SetFillRate(0.5f, true);
    EXPECT_EQ(Fill(), 0.5f) << "forced at once";
    Frames(1);
    EXPECT_NEAR(Fill(), 0.5f + 0.5f / 60, 1e-6f) << "still chasing 1";

    bar.SetFillRate(0, false);
    EXPECT_EQ(bar.targetProgress, 0);
    Frames(1);
    EXPECT_GT(Fill(), 0.5f + 0.5f / 60) << "the running fill keeps its target";
}

TEST_F(UI_ProgressBarControllerTest, AStartedFillReplacesTheOneBefore) {
    auto& bar = MakeBar(0.5f);
    bar.SetFillRate(1, false);
    bar.Fill(false, 0, EasingFunctionType::Linear);
    bar.SetFillRate(0, false);
    bar.Fill(true, 0.5f, EasingFunctionType::Linear);
    // Twice the duration, so a chase that survived would have had time to lift the bar off zero.
    Seconds(1);
    EXPECT_EQ(Fill(), 0.0f) << "the chase toward 1 no longer pulls the bar up";
}

}  // namespace
