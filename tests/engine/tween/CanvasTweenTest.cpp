/*
 * Tweens UI values, namely image and group alpha and anchored positions, in the TweenWorld
 * fixture, whose Steps() advances time by 0.125 s a step. Linear easing keeps the expected values
 * simple fractions of the way.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using engine::Ease;
using engine::Tween;

using CanvasTween = tween_test::TweenWorld;

TEST_F(CanvasTween, FadesImagesAndGroupsAndMovesAnchoredPositions) {
    auto& image = object.Add<engine::Image>();
    image.SetColor({0.2f, 0.4f, 0.6f, 1});
    auto& group = object.Add<engine::UiGroup>();
    auto& rect = Object("Rect").Add<engine::UiRect>();
    rect.SetAnchoredPosition({10, 20});

    Tween::Fade(image, 0, 1).WithEase(Ease::Linear);
    Tween::Fade(group, 0.5f, 1).WithEase(Ease::Linear);
    Tween::AnchoredMove(rect, {30, -20}, 1).WithEase(Ease::Linear);
    Steps(4);
    // Half way through, the image has gone from 1 to 0.5, the group from 1 towards 0.5 is at 0.75,
    // and y from 20 to -20 is at 0.
    EXPECT_FLOAT_EQ(image.Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.75f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 20);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 0);
    Steps(4);
    EXPECT_EQ(image.Color(), (engine::Color{0.2f, 0.4f, 0.6f, 0}));
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, -20);
}

TEST_F(CanvasTween, FadesOfATwoImageBarRunJoinedAndStopWhereTheyStand) {
    auto& fill = Object("Fill").Add<engine::Image>();
    auto& outline = Object("Outline").Add<engine::Image>();
    Tween fade = engine::TweenSequence::Create(world)
                     .Append(Tween::Fade(fill, 0, 1).WithEase(Ease::Linear))
                     .Join(Tween::Fade(outline, 0, 1).WithEase(Ease::Linear));
    Steps(2);
    // Killing the sequence stops both joined fades a quarter of the way, at 0.75; the steps after
    // it show that neither goes on.
    fade.Kill();
    Steps(4);
    EXPECT_FLOAT_EQ(fill.Alpha(), 0.75f);
    EXPECT_FLOAT_EQ(outline.Alpha(), 0.75f);
}

}  // namespace
