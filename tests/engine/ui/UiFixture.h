/*
 * Gives UI tests a world with a known display size and short ways to build canvases and anchored
 * rectangles in it. Tests start from a canvas, hang rectangles on its node and compare the
 * resulting screen rectangles with a tolerance.
 */
#pragma once

#include <string>

#include "engine/camera/DisplaySize.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiRect.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// A world with a 1000 x 2000 pixel display and helpers that build canvases and rectangles.
class UiFixture : public TestWorld {
protected:
    UiFixture() { engine::DisplaySize::Of(world) = {1000, 2000}; }

    engine::Canvas& MakeCanvas(const std::string& name = "Canvas") {
        return Object(name).Add<engine::Canvas>();
    }

    // Along each axis the size is the anchor span times the parent's size, plus `sizeDelta`. With
    // equal anchors `sizeDelta` is therefore the size itself; stretched across a parent 1000 wide,
    // a delta of -20 gives 980.
    engine::UiRect& MakeRect(const std::string& name, engine::SceneNode& parent,
                             const engine::Vec2& anchorMin, const engine::Vec2& anchorMax,
                             const engine::Vec2& pivot, const engine::Vec2& anchoredPosition,
                             const engine::Vec2& sizeDelta) {
        auto& rect = Object(name, &parent).Add<engine::UiRect>();
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(sizeDelta);
        rect.SetAnchoredPosition(anchoredPosition);
        return rect;
    }

    // A rectangle of `size` pinned at the parent's centre.
    engine::UiRect& MakeBox(const std::string& name, engine::SceneNode& parent, const engine::Vec2& position,
                            const engine::Vec2& size) {
        return MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }
};

// Compares the corner and the size separately, so the far corner may be off by up to twice the
// tolerance.
inline void ExpectRectNear(const engine::Rect& actual, const engine::Rect& expected,
                           float tolerance = 1e-2f) {
    EXPECT_NEAR(actual.min.x, expected.min.x, tolerance);
    EXPECT_NEAR(actual.min.y, expected.min.y, tolerance);
    EXPECT_NEAR(actual.size.x, expected.size.x, tolerance);
    EXPECT_NEAR(actual.size.y, expected.size.y, tolerance);
}

}  // namespace testing_support
