/*
 * Turns a seed and a position into repeatable pseudo-random numbers by mixing integers. `Noise`
 * does the mixing and holds no state; rolls reach it through `NextRaw`, which also steps the
 * position, while the position queries fold their coordinates into one integer first. Unit floats
 * come from `ToZeroToOne`, and the float ranges and signed values are built on them. A draw uses
 * up one position, so adding, dropping or reordering draws shifts the results that follow.
 */
#include "framework/random/Rng.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace framework {
namespace {

// All integer arithmetic wraps on 32 bits, so it is done on unsigned values and converted back.
constexpr std::uint32_t NOISE_1 = 0x0B5297A4;
constexpr std::uint32_t NOISE_2 = 0x068E31DA;
constexpr std::uint32_t NOISE_3 = 0x01B56C4E;
constexpr std::uint32_t PRIME_Y = 0x0BD4BCB5;
constexpr std::uint32_t PRIME_Z = 0x0063D68D;
// 2^-31, exact in single precision.
constexpr float UNIT_SCALE = 1.0f / 2147483648.0f;

std::uint32_t Bits(int value) {
    return static_cast<std::uint32_t>(value);
}
int Signed(std::uint32_t bits) {
    return static_cast<int>(bits);
}
// Arithmetic (sign-propagating) shift, as C++20 defines it for signed values.
std::uint32_t ShiftRightSigned(std::uint32_t bits) {
    return Bits(Signed(bits) >> 8);
}

// With y = 0 the fold yields x itself, so two-dimensional noise along that row equals the
// one-dimensional noise.
int Fold2d(int x, int y) {
    return Signed(Bits(x) + PRIME_Y * Bits(y));
}
int Fold3d(int x, int y, int z) {
    return Signed(Bits(x) + PRIME_Y * Bits(y) + PRIME_Z * Bits(z));
}

float ToMinusOneToOne(float unit) {
    return (unit + unit) - 1.0f;
}

}  // namespace

int Rng::Noise(int seed, int position) {
    std::uint32_t m = Bits(position) * NOISE_1 + Bits(seed);
    m ^= ShiftRightSigned(m);
    m += NOISE_2;
    m ^= m << 8;
    m *= NOISE_3;
    // The shift copies the sign bit onto itself, so this XOR clears bit 31: 0x80000000 shifts to
    // 0xFF800000 and gives 0x7F800000. The result is therefore never negative, which the unit
    // conversion and `RollRandomChance` rely on.
    m ^= ShiftRightSigned(m);
    return Signed(m);
}

float Rng::ToZeroToOne(int raw) {
    return std::clamp(static_cast<float>(raw) * UNIT_SCALE, 0.0f, 1.0f);
}

void Rng::ResetSeed(int seed, int position) {
    m_seed = seed;
    m_position = position;
}

int Rng::NextRaw() {
    const int raw = Noise(m_seed, m_position);
    // Stepping on unsigned bits lets 2147483647 wrap to -2147483648; a signed increment would
    // overflow there.
    m_position = Signed(Bits(m_position) + 1);
    return raw;
}

int Rng::GetRandomInt() {
    return NextRaw();
}

float Rng::RollRandomFloatZeroToOne() {
    return ToZeroToOne(NextRaw());
}

float Rng::RollRandomFloatMinusOneToOne() {
    return ToMinusOneToOne(RollRandomFloatZeroToOne());
}

float Rng::RollRandomFloatInRange(float minValueInclusive, float maxValueInclusive) {
    const float unit = RollRandomFloatZeroToOne();
    return (maxValueInclusive - minValueInclusive) * unit + minValueInclusive;
}

int Rng::RollRandomIntInRange(int minValueInclusive, int maxValueInclusive) {
    const float value =
        RollRandomFloatInRange(static_cast<float>(minValueInclusive), static_cast<float>(maxValueInclusive));
    // Ranges near the int32 limits can round past them; saturate instead of overflowing.
    constexpr float LIMIT = 2147483648.0f;
    if (value >= LIMIT) {
        return std::numeric_limits<int>::max();
    }
    // Exactly -2^31 still fits an int, so the comparison is strict, unlike the upper one.
    if (value < -LIMIT) {
        return std::numeric_limits<int>::min();
    }
    // The cast drops the fraction: bounds 0 and 3 with a unit roll of 0.5 give 1.5, hence 1.
    return static_cast<int>(value);
}

// A probability of 0 never succeeds, as no raw value lies below 0. The position moves on whatever
// the outcome.
bool Rng::RollRandomChance(float probabilityOfReturningTrue) {
    // Scaling by 2^31 is exact, so the comparison reads the probability against the raw value directly.
    return probabilityOfReturningTrue * 2147483648.0f > static_cast<float>(NextRaw());
}

void Rng::RollRandomDirection2D(float& x, float& y) {
    x = RollRandomFloatZeroToOne();
    y = RollRandomFloatZeroToOne();
}

engine::Vec3 Rng::RollRandomUnitVector() {
    const float x = RollRandomFloatMinusOneToOne();
    const float y = RollRandomFloatMinusOneToOne();
    const float z = RollRandomFloatMinusOneToOne();
    return {x, y, z};
}

int Rng::Get1dNoiseInt(int positionX) const {
    return Noise(m_seed, positionX);
}
int Rng::Get2dNoiseInt(int positionX, int positionY) const {
    return Noise(m_seed, Fold2d(positionX, positionY));
}
int Rng::Get3dNoiseInt(int positionX, int positionY, int positionZ) const {
    return Noise(m_seed, Fold3d(positionX, positionY, positionZ));
}

float Rng::Get1dNoiseZeroToOne(int positionX) const {
    return ToZeroToOne(Get1dNoiseInt(positionX));
}
float Rng::Get2dNoiseZeroToOne(int positionX, int positionY) const {
    return ToZeroToOne(Get2dNoiseInt(positionX, positionY));
}
float Rng::Get3dNoiseZeroToOne(int positionX, int positionY, int positionZ) const {
    return ToZeroToOne(Get3dNoiseInt(positionX, positionY, positionZ));
}

float Rng::Get1dNoiseMinusOneToOne(int positionX) const {
    return ToMinusOneToOne(Get1dNoiseZeroToOne(positionX));
}
float Rng::Get2dNoiseMinusOneToOne(int positionX, int positionY) const {
    return ToMinusOneToOne(Get2dNoiseZeroToOne(positionX, positionY));
}
float Rng::Get3dNoiseMinusOneToOne(int positionX, int positionY, int positionZ) const {
    return ToMinusOneToOne(Get3dNoiseZeroToOne(positionX, positionY, positionZ));
}

}  // namespace framework
