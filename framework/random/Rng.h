#pragma once

#include <cstdint>

#include "engine/math/Vec.h"

namespace framework {

// Deterministic random source: a stateless integer noise of (seed, position) and a position counter
// that every roll moves on, so a seed and a position fix the whole future of a generator.
class Rng {
public:
    explicit Rng(int seed) : m_seed(seed) {}

    int GetSeed() const { return m_seed; }
    int GetPosition() const { return m_position; }
    void ResetSeed(int seed, int position);
    void SetPosition(int position) { m_position = position; }

    // Rolls read the noise at the current position, then move the position on.
    int GetRandomInt();
    float RollRandomFloatZeroToOne();
    float RollRandomFloatMinusOneToOne();
    // The bounds are taken as they are: with min > max the result lies between max and min.
    float RollRandomFloatInRange(float minValueInclusive, float maxValueInclusive);
    // The maximum comes out only for a unit roll of exactly 1.0 (or by rounding in ranges over 2^24).
    int RollRandomIntInRange(int minValueInclusive, int maxValueInclusive);
    bool RollRandomChance(float probabilityOfReturningTrue);
    // Two unit values, x first; neither normalised nor signed.
    void RollRandomDirection2D(float& x, float& y);
    // Three signed values, x first; not normalised.
    engine::Vec3 RollRandomUnitVector();

    // Queries at a position; the counter is neither read nor changed.
    int Get1dNoiseInt(int positionX) const;
    int Get2dNoiseInt(int positionX, int positionY) const;
    int Get3dNoiseInt(int positionX, int positionY, int positionZ) const;
    float Get1dNoiseZeroToOne(int positionX) const;
    float Get2dNoiseZeroToOne(int positionX, int positionY) const;
    float Get3dNoiseZeroToOne(int positionX, int positionY, int positionZ) const;
    float Get1dNoiseMinusOneToOne(int positionX) const;
    float Get2dNoiseMinusOneToOne(int positionX, int positionY) const;
    float Get3dNoiseMinusOneToOne(int positionX, int positionY, int positionZ) const;

    // The raw noise at a one-dimensional position, in 0 ... 2147483647.
    static int Noise(int seed, int position);
    // A raw value as a unit value in [0, 1]; exactly 1 for raw values that single precision rounds to 2^31.
    static float ToZeroToOne(int raw);

private:
    int NextRaw();

    int m_seed;
    int m_position = 0;
};

}  // namespace framework
