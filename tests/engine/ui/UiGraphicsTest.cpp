/*
 * Checks the state rules of single UI components without any canvas or layout: values clamped by
 * setters, group settings inherited down the node tree, and the play state of an effect as world
 * time passes. Each test adds components to fresh objects, drives them through setters and reads
 * the result back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/UiGroup.h"
#include "tests/support/TestWorld.h"

namespace {

class UiGraphics : public testing_support::TestWorld {};

TEST_F(UiGraphics, FillAmountIsKeptWithinZeroAndOne) {
    auto& image = Object().Add<engine::Image>();
    EXPECT_FLOAT_EQ(image.FillAmount(), 1);
    const std::pair<float, float> cases[] = {{-0.5f, 0}, {0, 0}, {0.3f, 0.3f}, {1, 1}, {1.7f, 1}};
    for (const auto& [given, kept] : cases) {
        image.SetFillAmount(given);
        EXPECT_FLOAT_EQ(image.FillAmount(), kept) << "given " << given;
    }
}

TEST_F(UiGraphics, AlphaChangesOnlyTheAlphaOfTheColour) {
    auto& image = Object().Add<engine::Image>();
    image.SetColor({0.2f, 0.4f, 0.6f, 1});
    image.SetAlpha(0.25f);
    EXPECT_EQ(image.Color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

// The leaf has no group of its own, so all it reports comes from its ancestors: 0.5 * 0.5 = 0.25.
// An object's own group counts too, which is why `outer` gives 0.5.
TEST_F(UiGraphics, GroupsAboveAnElementCombine) {
    auto& outer = Object("Outer");
    auto& inner = Object("Inner", &outer.Node());
    auto& leaf = Object("Leaf", &inner.Node());
    auto& outerGroup = outer.Add<engine::UiGroup>();
    auto& innerGroup = inner.Add<engine::UiGroup>();
    outerGroup.SetAlpha(0.5f);
    innerGroup.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(engine::UiGroup::EffectiveAlpha(leaf), 0.25f);
    EXPECT_FLOAT_EQ(engine::UiGroup::EffectiveAlpha(outer), 0.5f);

    innerGroup.SetInteractable(false);
    innerGroup.SetBlocksPointer(false);
    EXPECT_FALSE(engine::UiGroup::InteractionAllowed(leaf));
    EXPECT_FALSE(engine::UiGroup::CatchesPointer(leaf));
    // Settings pass downwards only: the inner group does not affect the object above it.
    EXPECT_TRUE(engine::UiGroup::InteractionAllowed(outer));

    innerGroup.SetEnabled(false);  // a disabled group has no say
    EXPECT_FLOAT_EQ(engine::UiGroup::EffectiveAlpha(leaf), 0.5f);
    EXPECT_TRUE(engine::UiGroup::InteractionAllowed(leaf));
    EXPECT_TRUE(engine::UiGroup::CatchesPointer(leaf));

    outerGroup.SetAlpha(1.5f);
    EXPECT_FLOAT_EQ(outerGroup.Alpha(), 1);
}

TEST_F(UiGraphics, ParticleEffectPlaysForItsDurationUnlessLooping) {
    auto& effect = Object().Add<engine::ParticleEffect>();
    effect.SetDuration(0.5f);
    EXPECT_FALSE(effect.IsPlaying());
    effect.Play();
    Seconds(0.4f);
    EXPECT_TRUE(effect.IsPlaying());
    // 0.6 seconds have now passed since Play(), more than the duration of 0.5.
    Seconds(0.2f);
    EXPECT_FALSE(effect.IsPlaying());

    effect.SetLooping(true);
    effect.Play();
    // Four times the duration, so without looping the effect would have ended long before.
    Seconds(2);
    EXPECT_TRUE(effect.IsPlaying());
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());

    effect.Play();
    effect.Object().SetActive(false);
    EXPECT_FALSE(effect.IsPlaying());
    // Set while the object is inactive; the effect then starts on activation without a call to
    // Play().
    effect.SetPlayOnEnable(true);
    effect.Object().SetActive(true);
    EXPECT_TRUE(effect.IsPlaying());
}

}  // namespace
