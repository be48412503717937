#pragma once

#include <cstdint>

#include "engine/math/Vec.h"

namespace engine {

// The general random source of a world. Deterministic for a seed.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }
    void Seed(std::uint64_t seed);

    // In [minInclusive, maxExclusive); `minInclusive` when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // In [min, max], both ends included.
    float Range(float min, float max);
    // In [0, 1].
    float Value();
    // In [0, 1).
    double NextDouble();
    Vec3 InsideUnitSphere();
    std::uint32_t NextUInt();

    // Smooth two-dimensional gradient noise in [0, 1], the same for every world.
    static float PerlinNoise(float x, float y);

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

}  // namespace engine
