#pragma once

#include <cstdint>

namespace engine {

// Shape of a tween's progress over its duration. A tween that names none uses OutQuad.
enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBounce
};

constexpr Ease DEFAULT_EASE = Ease::OutQuad;

namespace ease_curves {

constexpr float OutBounce(float t) {
    constexpr float STRENGTH = 7.5625f;
    constexpr float SPAN = 2.75f;
    if (t < 1.0f / SPAN) {
        return STRENGTH * t * t;
    }
    if (t < 2.0f / SPAN) {
        t -= 1.5f / SPAN;
        return STRENGTH * t * t + 0.75f;
    }
    if (t < 2.5f / SPAN) {
        t -= 2.25f / SPAN;
        return STRENGTH * t * t + 0.9375f;
    }
    t -= 2.625f / SPAN;
    return STRENGTH * t * t + 0.984375f;
}

}  // namespace ease_curves

// Eased progress for linear progress `t` in [0, 1]; every curve maps 0 to 0 and 1 to 1. Inline:
// every running tween eases in every frame.
constexpr float ApplyEase(Ease ease, float t) {
    // Exact ends, whatever rounding the curves have.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    const float u = 1.0f - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - u * u;
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - u * u * u;
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
        case Ease::OutBounce:
            return ease_curves::OutBounce(t);
    }
    return t;
}

}  // namespace engine
