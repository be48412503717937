#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/play/PngFile.h"
#include "engine/math/Vec.h"
#include "engine/ui/Rect.h"

// Reading a captured frame by regions: screen points and rectangles in pixels from the bottom left.
namespace play_test {

struct Rgb {
    float r, g, b;
};

// The mean colour of the pixels within `radius` of a screen point (pixels from the bottom left).
inline Rgb MeanAround(const app::RgbaImage& image, engine::Vec2 point, int radius = 3) {
    Rgb sum{0, 0, 0};
    int count = 0;
    const int cx = static_cast<int>(std::lround(point.x));
    const int cy = image.height - 1 - static_cast<int>(std::lround(point.y));
    for (int y = cy - radius; y <= cy + radius; ++y) {
        for (int x = cx - radius; x <= cx + radius; ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
                continue;
            }
            const std::uint8_t* pixel = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
            sum = {sum.r + pixel[0], sum.g + pixel[1], sum.b + pixel[2]};
            ++count;
        }
    }
    EXPECT_GT(count, 0) << "the point lies off the picture";
    return count == 0 ? sum : Rgb{sum.r / count, sum.g / count, sum.b / count};
}

// A flat-shaded surface of a colour: the colour times one light factor, within a few levels.
inline void ExpectShadedLike(const Rgb& seen, const Rgb& colour, const char* what) {
    const float factor = seen.g / colour.g;
    EXPECT_GT(factor, 0.6f) << what;
    EXPECT_LT(factor, 1.05f) << what;
    EXPECT_NEAR(seen.r, colour.r * factor, 8) << what;
    EXPECT_NEAR(seen.b, colour.b * factor, 8) << what;
}

inline void ExpectNear(const Rgb& seen, const Rgb& expected, float tolerance, const char* what) {
    EXPECT_NEAR(seen.r, expected.r, tolerance) << what;
    EXPECT_NEAR(seen.g, expected.g, tolerance) << what;
    EXPECT_NEAR(seen.b, expected.b, tolerance) << what;
}

// The number of pixels of a rectangle (screen pixels from the bottom left) that match a test.
template <class Test>
int CountIn(const app::RgbaImage& image, const engine::Rect& area, Test test) {
    int count = 0;
    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.Max().y); ++y) {
        for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.Max().x); ++x) {
            const int row = image.height - 1 - y;
            if (x >= 0 && row >= 0 && x < image.width && row < image.height) {
                const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(row) * image.width + x) * 4];
                count += test(p[0], p[1], p[2]) ? 1 : 0;
            }
        }
    }
    return count;
}

// The relative luminance of a colour of 0..255 channels, as contrast ratios are reckoned.
inline float Luminance(const Rgb& colour) {
    const auto linear = [](float channel) {
        const float c = channel / 255;
        return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
}

inline float ContrastRatio(const Rgb& a, const Rgb& b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

inline Rgb PixelAt(const app::RgbaImage& image, int x, int y) {
    const std::uint8_t* p =
        &image.pixels[(static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4];
    return {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
}

}  // namespace play_test
