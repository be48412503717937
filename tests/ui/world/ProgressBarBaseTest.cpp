/*
 * Tests a progress bar made of a fill image and an outline image: how the fill approaches its
 * target, how it is reported, and how both images fade and scale. MakeBar() wires the images while
 * the object is inactive and then activates it, so every test starts with a working, full bar.
 * Tests set the public options, step frames or seconds of world time and read the images back.
 * Fades and scalings run over time, so much of the checking concerns what a newer toggle does to
 * one still running.
 */
#include "ui/world/ProgressBarBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Color.h"
#include "tests/ui/world/WorldPopupFixture.h"
#include "ui/world/ProgressPopup.h"

namespace game {
namespace {

// A bar with a fill image and an outline image as children of its popup object.
class ProgressBarTest : public test::WorldPopupFixture {
protected:
    // The type parameter lets the same set-up serve derived bars such as ProgressPopup. The images
    // must be linked before SetActive(true), which runs the creation hooks.
    template <class Bar = ProgressBarBase>
    Bar& MakeBar() {
        engine::SceneObject& object = PopupObject("Bar");
        auto& bar = object.Add<Bar>();
        bar.fillImage = &Object("Fill", &object.Node()).Add<engine::Image>();
        bar.outlineImage = &Object("Outline", &object.Node()).Add<engine::Image>();
        // A colour unlike the default shows whether a later fade or tint disturbs the red, green
        // and blue values.
        bar.fillImage->SetColor({0.2f, 0.4f, 0.6f, 1});
        object.SetActive(true);
        return bar;
    }

    static void ExpectAlphas(const ProgressBarBase& bar, float alpha) {
        EXPECT_NEAR(bar.fillImage->Alpha(), alpha, 1e-4f);
        EXPECT_NEAR(bar.outlineImage->Alpha(), alpha, 1e-4f);
    }
    // Compares exactly, without a tolerance, so a finished scaling has to land on its end value
    // and not merely near it.
    static void ExpectScales(const ProgressBarBase& bar, float scale) {
        EXPECT_EQ(bar.fillImage->Node().LocalScale(), engine::Vec3(scale));
        EXPECT_EQ(bar.outlineImage->Node().LocalScale(), engine::Vec3(scale));
    }
};

// With useLerp the expected fill is 1 + (target - 1) * t, where t is fillSpeed / 60 clamped to
// 0..1. For speed 6 and target 0.5, t is 0.1 and the fill becomes 1 - 0.05 = 0.95. Without useLerp
// the fill takes the target at once and speed plays no part.
struct FillCase {
    bool useLerp;
    float fillSpeed;
    float target;
    float fillAfterOneFrame;
};

class FillStep : public ProgressBarTest, public testing::WithParamInterface<FillCase> {};

// From a full bar, one frame of 1/60 s.
INSTANTIATE_TEST_SUITE_P(Cases, FillStep,
                         testing::Values(FillCase{true, 1, 0, 1 - 1.0f / 60},
                                         FillCase{true, 6, 0.5f, 1 - 0.5f * 0.1f},
                                         FillCase{true, 60, 0.25f, 0.25f},   // speed x frame = 1
                                         FillCase{true, 600, 0.25f, 0.25f},  // clamped to one
                                         FillCase{true, -5, 0, 1},           // clamped to zero
                                         FillCase{false, 1, 0.3f, 0.3f},
                                         FillCase{false, 1, 1.7f, 1},  // the image keeps 0..1
                                         FillCase{false, 1, -2, 0}));

TEST_P(FillStep, TheFillMovesTowardsTheTargetByTheSpeedTimesTheFrame) {
    const FillCase& step = GetParam();
    ProgressBarBase& bar = MakeBar();
    bar.useLerp = step.useLerp;
    bar.fillSpeed = step.fillSpeed;
    bar.SetTargetProgress(step.target);

    Frames(1);

    EXPECT_NEAR(bar.fillImage->FillAmount(), step.fillAfterOneFrame, 1e-5f);
}

TEST_F(ProgressBarTest, AnInvertedBarTargetsOneMinusTheValue) {
    ProgressBarBase& bar = MakeBar();
    bar.invertProgress = true;

    bar.SetTargetProgress(0.25f);

    // The inversion happens when the value is set: 1 - 0.25 = 0.75 is stored, with no frame
    // needed.
    EXPECT_FLOAT_EQ(bar.targetProgress, 0.75f);
}

TEST_F(ProgressBarTest, AFreshBarStartsFullAndResetFillsItWithoutTouchingTheTarget) {
    ProgressBarBase& bar = MakeBar();
    EXPECT_FLOAT_EQ(bar.targetProgress, 1);
    bar.useLerp = false;
    bar.SetTargetProgress(0.2f);
    // Lets the fill drop to 0.2 first, so that the reset has something to change.
    Frames(1);

    bar.ResetImageFill();

    EXPECT_FLOAT_EQ(bar.fillImage->FillAmount(), 1);
    EXPECT_FLOAT_EQ(bar.targetProgress, 0.2f);
}

TEST_F(ProgressBarTest, TheFillAmountIsReportedEveryFrameEvenWhenItStaysTheSame) {
    ProgressBarBase& bar = MakeBar();
    std::vector<float> reported;
    auto record = [&reported](float fill) { reported.push_back(fill); };
    // Kept in a variable because the same callback is needed again to unsubscribe.
    const auto callback = engine::Callback<float>::Of(record);
    bar.OnFillAmountChanged.Subscribe(callback);

    Frames(3);
    bar.OnFillAmountChanged.Unsubscribe(callback);
    Frames(2);

    // Three entries, not five: the two frames after unsubscribing add nothing.
    EXPECT_EQ(reported, (std::vector<float>{1, 1, 1}));
}

TEST_F(ProgressBarTest, AFadeMovesBothImagesAndKeepsTheirColour) {
    ProgressBarBase& bar = MakeBar();

    bar.ToggleProgressBarAlpha(false, 0.5f);
    Seconds(0.25f);
    // Only a range is checked halfway through, so the test does not depend on the shape of the
    // fade's curve.
    EXPECT_GT(bar.fillImage->Alpha(), 0);
    EXPECT_LT(bar.fillImage->Alpha(), 1);
    EXPECT_FLOAT_EQ(bar.fillImage->Alpha(), bar.outlineImage->Alpha());
    // Brings the total to 0.55 s, just past the 0.5 s duration.
    Seconds(0.3f);

    ExpectAlphas(bar, 0);
    EXPECT_EQ(bar.fillImage->Color(), (engine::Color{0.2f, 0.4f, 0.6f, 0}));
}

TEST_F(ProgressBarTest, ANewToggleStopsTheRunningOneOfItsKind) {
    ProgressBarBase& bar = MakeBar();

    // An instant toggle during a fade: the fade can no longer overwrite it.
    bar.ToggleProgressBarAlpha(false, 0.5f);
    Seconds(0.2f);
    // A duration of 0 applies at once, so the alpha can be checked without a frame in between.
    bar.ToggleProgressBarAlpha(true, 0);
    ExpectAlphas(bar, 1);
    // The old fade had 0.3 s left; waiting 0.5 s would reveal it if it were still running.
    Seconds(0.5f);
    ExpectAlphas(bar, 1);

    // A timed toggle during another one goes from where the first stood.
    bar.ToggleProgressBarScale(false, 0.5f);
    Seconds(0.2f);
    bar.ToggleProgressBarScale(true, 0.2f);
    // Long enough for the new 0.2 s scaling and for the 0.3 s left of the old one, which would
    // otherwise end at scale 0.
    Seconds(0.5f);
    ExpectScales(bar, 1);

    bar.ToggleProgressBarScale(false, 0.5f);
    Seconds(0.2f);
    // The instant form takes any scale, not only zero or one, and must stop a timed scaling as
    // well.
    bar.ToggleProgressBarScaleInstant({0.5f, 0.5f, 0.5f});
    Seconds(0.5f);
    ExpectScales(bar, 0.5f);
}

TEST_F(ProgressBarTest, AScaleToggleReachesZeroOrOne) {
    ProgressBarBase& bar = MakeBar();

    bar.ToggleProgressBarScale(false, 0.3f);
    Seconds(0.35f);
    ExpectScales(bar, 0);
    bar.ToggleProgressBarScale(true, 0);
    ExpectScales(bar, 1);
}

TEST_F(ProgressBarTest, TheFillColourTintsOnlyTheFill) {
    ProgressBarBase& bar = MakeBar();

    bar.SetFillColour({1, 0, 0, 0.5f});

    EXPECT_EQ(bar.fillImage->Color(), (engine::Color{1, 0, 0, 0.5f}));
    // MakeBar() leaves the outline at the default colour, so a tint that spilled over would show
    // here.
    EXPECT_EQ(bar.outlineImage->Color(), engine::Color{});
}

TEST_F(ProgressBarTest, AProgressPopupFillsAndTurnsToFaceTheCamera) {
    auto& popup = MakeBar<ProgressPopup>();
    popup.useLerp = false;
    popup.SetTargetProgress(0.4f);
    // Off the camera's axis, so facing the origin takes a real turn: the expected direction is
    // (-3, -2, -12) normalised.
    popup.Node().SetPosition({3, 2, 12});

    Frames(1);

    EXPECT_FLOAT_EQ(popup.fillImage->FillAmount(), 0.4f);
    const engine::Vec3 towardsCamera = glm::normalize(camera->Node().Position() - popup.Node().Position());
    EXPECT_NEAR(glm::dot(popup.Node().Forward(), towardsCamera), 1, 1e-4f);
}

}  // namespace
}  // namespace game
