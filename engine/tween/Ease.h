#pragma once

namespace engine {

// Shape of a tween's progress over its duration. A tween that names none uses OutQuad.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBounce };

constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// Eased progress for linear progress `t` in [0, 1]; every curve maps 0 to 0 and 1 to 1.
float ApplyEase(Ease ease, float t);

}  // namespace engine
