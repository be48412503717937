#include "app/play/ShapeDetail.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace app {

namespace {

constexpr std::array<int, ShapeDetail::LEVELS> AROUND{24, 16, 12, 8};
// How far, in pixels, a level's outline may lie inside the true curve: a segment of a circle of
// radius r cut into n pieces misses it by r (1 - cos(pi / n)) at its middle.
constexpr float STRAY_PIXELS = 0.5f;
// A shape goes coarser only when it is this much smaller than the largest its coarser level takes.
constexpr float COARSER_MARGIN = 0.8f;

float LargestRadius(int level) {
    const float segment =
        std::numbers::pi_v<float> / static_cast<float>(AROUND[static_cast<std::size_t>(level)]);
    return STRAY_PIXELS / (1 - std::cos(segment));
}

}  // namespace

int ShapeDetail::Around(int level) {
    return AROUND[static_cast<std::size_t>(level)];
}

int ShapeDetail::Rings(int level) {
    return Around(level) / 2;
}

int ShapeDetail::SharpestFor(float radiusPixels) {
    int level = 0;
    while (level + 1 < LEVELS && radiusPixels <= LargestRadius(level + 1)) {
        ++level;
    }
    return level;
}

int ShapeDetail::Choose(float radiusPixels, int previous) {
    const int sharpest = SharpestFor(radiusPixels);
    if (previous < 0 || sharpest <= previous) {
        return sharpest;
    }
    const int clearlyCoarser = SharpestFor(radiusPixels / COARSER_MARGIN);
    return clearlyCoarser > previous ? clearlyCoarser : previous;
}

float ShapeDetail::PixelRadius(float radius, float depth, float verticalScale, float screenHeight) {
    const float nearest = depth - radius;
    if (nearest <= 0) {
        return std::numeric_limits<float>::infinity();
    }
    return radius * verticalScale * 0.5f * screenHeight / nearest;
}

}  // namespace app
