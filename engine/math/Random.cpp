/*
 * Produces repeatable random numbers with a PCG generator, and gradient noise from a fixed table.
 * Draws go through NextUInt, which advances state_, so results depend on the seed and on the calls
 * made before. PerlinNoise uses no instance state, but its table is shuffled by this same
 * generator: changing Seed, NextUInt or the integer Range can change the noise too.
 */
#include "engine/math/Random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr std::uint64_t PCG_MULTIPLIER = 6364136223846793005ULL;

// A fixed permutation of 0..255, made once from a fixed seed so that the noise never changes.
const std::array<std::uint8_t, 512>& Permutation() {
    static const std::array<std::uint8_t, 512> table = [] {
        std::array<std::uint8_t, 256> base{};
        for (int i = 0; i < 256; ++i) {
            base[i] = static_cast<std::uint8_t>(i);
        }
        Random shuffler(0x5eed0f015eULL);
        for (int i = 255; i > 0; --i) {
            std::swap(base[i], base[shuffler.Range(0, i + 1)]);
        }
        // Doubling spares PerlinNoise a wrap: its largest index is 255 + 255 + 1 = 511.
        std::array<std::uint8_t, 512> doubled{};
        for (int i = 0; i < 512; ++i) {
            doubled[i] = base[i & 255];
        }
        return doubled;
    }();
    return table;
}

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero slope at both ends, so neighbouring noise cells
// join without a crease.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

float Gradient(std::uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the state to pass through all 2^64 values before repeating.
    // The shift drops the seed's top bit, which still counts through the state below.
    increment_ = (seed << 1u) | 1u;
    NextUInt();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    NextUInt();
}

std::uint32_t Random::NextUInt() {
    const std::uint64_t old = state_;
    state_ = old * PCG_MULTIPLIER + increment_;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // The mask covers a rotation of 0, where a shift by 32 would be undefined.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const std::uint32_t limit = -span % span;
    // limit is 2^32 mod span. For a span of 6 it is 4: draws 0 to 3 are thrown away, and the
    // 4294967292 values left divide evenly by 6.
    std::uint32_t draw;
    do {
        draw = NextUInt();
    } while (draw < limit);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + draw % span);
}

float Random::Value() {
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    // Rounding can carry a draw at the top of the range just past its end.
    return std::clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

double Random::NextDouble() {
    // One draw fills bits 21 to 52 and the other bits 0 to 20, together the 53 bits a double holds
    // exactly.
    const std::uint64_t bits = (static_cast<std::uint64_t>(NextUInt()) << 21) ^ (NextUInt() >> 11);
    return static_cast<double>(bits & ((1ULL << 53) - 1)) / static_cast<double>(1ULL << 53);
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        const Vec3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Points in the cube's corners are redrawn, so the number of draws varies from call to
        // call.
        if (SquaredLength(point) <= 1.0f) {
            return point;
        }
    }
}

float Random::PerlinNoise(float x, float y) {
    const auto& p = Permutation();
    const float floorX = std::floor(x);
    const float floorY = std::floor(y);
    // The mask makes the noise repeat every 256 units. At a whole-number point both xf and yf are
    // 0, and the result is 0.5.
    const int xi = static_cast<int>(static_cast<long long>(floorX) & 255);
    const int yi = static_cast<int>(static_cast<long long>(floorY) & 255);
    const float xf = x - floorX;
    const float yf = y - floorY;
    const float u = Fade(xf);
    const float v = Fade(yf);
    const std::uint8_t aa = p[p[xi] + yi];
    const std::uint8_t ab = p[p[xi] + yi + 1];
    const std::uint8_t ba = p[p[xi + 1] + yi];
    const std::uint8_t bb = p[p[xi + 1] + yi + 1];
    const float bottom = std::lerp(Gradient(aa, xf, yf), Gradient(ba, xf - 1, yf), u);
    const float top = std::lerp(Gradient(ab, xf, yf - 1), Gradient(bb, xf - 1, yf - 1), u);
    // The raw value lies in [-1, 1] for these gradients.
    return std::clamp((std::lerp(bottom, top, v) + 1.0f) * 0.5f, 0.0f, 1.0f);
}

}  // namespace engine
