#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/play/ShapeDetail.h"

namespace {

using app::ShapeDetail;

// Shapes of the default station as a phone shows them (radii in pixels): the coarsest cut for a hand,
// finer ones as shapes grow, the finest for the fuel tank and anything the camera stands inside.
TEST(ShapeDetail, TheLargerOnTheScreenTheFinerTheCut) {
    struct Case {
        float radiusPixels;
        int around;
    };
    for (const auto& [radiusPixels, around] :
         {Case{0, 8}, Case{3.2f, 8}, Case{6, 8}, Case{8, 12}, Case{11, 12}, Case{16, 16}, Case{25, 16},
          Case{39, 24}, Case{500, 24}, Case{std::numeric_limits<float>::infinity(), 24}}) {
        EXPECT_EQ(ShapeDetail::Around(ShapeDetail::Choose(radiusPixels, -1)), around)
            << radiusPixels << " px";
    }
    for (int level = 0; level < ShapeDetail::LEVELS; ++level) {
        EXPECT_EQ(ShapeDetail::Rings(level) * 2, ShapeDetail::Around(level)) << "a sphere's cells are square";
    }
}

// A shape whose size hovers about the edge between two levels keeps the level it has; growing past
// the edge makes it finer at once, and it goes coarser again only once clearly smaller.
TEST(ShapeDetail, ALevelHoldsWhileTheSizeHoversAboutItsEdge) {
    // The smallest radius drawn at each level but the coarsest, found by walking up the sizes.
    for (int level = 0; level + 1 < ShapeDetail::LEVELS; ++level) {
        float edge = 0.01f;
        while (ShapeDetail::Choose(edge, -1) > level) {
            edge *= 1.01f;
        }
        const int coarser = level + 1;
        int held = ShapeDetail::Choose(edge * 0.97f, -1);
        EXPECT_EQ(held, coarser);
        held = ShapeDetail::Choose(edge * 1.02f, held);
        EXPECT_EQ(held, level) << "finer at once";
        for (int frame = 0; frame < 20; ++frame) {
            held = ShapeDetail::Choose(edge * (frame % 2 == 0 ? 0.9f : 1.1f), held);
            EXPECT_EQ(held, level) << "held through frame " << frame;
        }
        EXPECT_EQ(ShapeDetail::Choose(edge * 0.7f, held), coarser) << "coarser once clearly smaller";
    }
}

TEST(ShapeDetail, PixelRadiusShrinksWithDistanceAndCoversTheScreenFromInside) {
    // One unit whose nearest point is 10 units away under a 90° field of view, on a screen 960 high.
    EXPECT_FLOAT_EQ(ShapeDetail::PixelRadius(1, 11, 1, 960), 48);
    EXPECT_FLOAT_EQ(ShapeDetail::PixelRadius(1, 21, 1, 960), 24);
    EXPECT_TRUE(std::isinf(ShapeDetail::PixelRadius(2, 1, 1, 960)));
}

}  // namespace
