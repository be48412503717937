/*
 * Checks the easing curves as plain functions from progress to eased progress, both running from 0
 * to 1. A table of cases pins the ends and the middle of the curves, and a sweep checks symmetry
 * and range in between.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;

struct EaseCase {
    Ease ease;
    float atHalf;
};

class EaseCurve : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurve, StartsAtZeroPassesItsMidpointAndEndsAtOne) {
    const EaseCase& c = GetParam();
    // The ends are compared exactly, because a finished tween should land on its target without a
    // rounding error.
    EXPECT_EQ(engine::ApplyEase(c.ease, 0.0f), 0.0f);
    EXPECT_NEAR(engine::ApplyEase(c.ease, 0.5f), c.atHalf, 1e-6f);
    EXPECT_EQ(engine::ApplyEase(c.ease, 1.0f), 1.0f);
}

// The middles follow from the powers: InCubic gives 0.5 cubed, 0.125, and OutCubic mirrors it to
// 0.875.
INSTANTIATE_TEST_SUITE_P(Curves, EaseCurve,
                         testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InQuad, 0.25f},
                                         EaseCase{Ease::OutQuad, 0.75f}, EaseCase{Ease::InOutQuad, 0.5f},
                                         EaseCase{Ease::InCubic, 0.125f}, EaseCase{Ease::OutCubic, 0.875f},
                                         EaseCase{Ease::InOutCubic, 0.5f},
                                         EaseCase{Ease::OutBounce, 0.765625f}));

TEST(Ease, InOutCurvesAreSymmetricAndBounceStaysWithinRange) {
    // A step of 1/64 is exact in binary, so the sweep reaches t = 1 itself.
    for (float t = 0; t <= 1.0f; t += 1.0f / 64) {
        EXPECT_NEAR(engine::ApplyEase(Ease::InOutQuad, t) + engine::ApplyEase(Ease::InOutQuad, 1 - t), 1.0f,
                    1e-5f);
        EXPECT_NEAR(engine::ApplyEase(Ease::InOutCubic, t) + engine::ApplyEase(Ease::InOutCubic, 1 - t), 1.0f,
                    1e-5f);
        const float bounce = engine::ApplyEase(Ease::OutBounce, t);
        EXPECT_GE(bounce, 0.0f);
        EXPECT_LE(bounce, 1.0f + 1e-6f);
    }
    EXPECT_EQ(engine::DEFAULT_EASE, Ease::OutQuad);
}

}  // namespace
