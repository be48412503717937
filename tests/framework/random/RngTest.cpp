/*
 * Pins the exact numbers of a position-based noise generator. A raw value depends on seed and
 * position alone; queries take the position as an argument, while rolls read at a stored position
 * and then advance it. Unit, signed, range and chance results are all derived from that raw value
 * in single precision, so most expectations compare floats for exact equality. Changing the noise,
 * the rounding or the number of positions a roll uses would change the values that seeded data
 * produces.
 */
#include "framework/random/Rng.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using framework::Rng;

// Seeds whose first raw value (position 0) sits on a boundary of the unit conversion.
constexpr int SEED_RAW_ZERO = 2030618336;  // raw 0
constexpr int SEED_UNIT_ONE = 36988250;    // raw 2147483617, which single precision rounds to 2^31

TEST(RngTest, RawNoiseMatchesReferenceValues) {
    struct Case {
        int seed;
        int position;
        int raw;
    };
    const std::vector<Case> cases = {
        {0, 0, 0x3D26CFB8}, {0, 1, 0x0520715D},     {0, 2, 0x33E3BA5B},
        {1, 0, 0x76ED9648}, {12345, 0, 0x3181158F}, {-1, 7, 0x157DD7AF},
    };
    for (const auto& c : cases) {
        // The member query and the static function must agree, since neither depends on the
        // generator's current position.
        EXPECT_EQ(Rng(c.seed).Get1dNoiseInt(c.position), c.raw)
            << "seed " << c.seed << " position " << c.position;
        EXPECT_EQ(Rng::Noise(c.seed, c.position), c.raw);
    }
}

TEST(RngTest, MultiDimensionalQueriesFoldPositionsWithWrapping) {
    // The fold is x + 198491317 * y, plus 6542989 * z in three dimensions, so (1, 1) reads
    // position 198491318 and (1, 1, 1) reads 205034307.
    EXPECT_EQ(Rng(0).Get2dNoiseInt(1, 1), 0x1794B3CF);
    EXPECT_EQ(Rng(7).Get2dNoiseInt(3, 5), 0x71583148);
    EXPECT_EQ(Rng(0).Get3dNoiseInt(1, 1, 1), 0x34092437);
    EXPECT_EQ(Rng(7).Get3dNoiseInt(3, 5, 11), 0x2B9C9600);
    // 198491317 * 11 overflows 32 bits: the fold wraps to 2183404487 - 2^32.
    EXPECT_EQ(Rng(3).Get2dNoiseInt(0, 11), Rng(3).Get1dNoiseInt(-2111562809));
}

TEST(RngTest, SignedTwoDimensionalQueriesReachBothEnds) {
    struct Case {
        int seed;
        int x;
        int y;
        float value;
    };
    // Raw 0x1794B3CF and 0x71583148 as above; the boundary seeds fold (0, 0) to position 0.
    const std::vector<Case> cases = {
        {0, 1, 1, -0.63154894f},
        {7, 3, 5, 0.7710079f},
        {SEED_RAW_ZERO, 0, 0, -1.0f},
        {SEED_UNIT_ONE, 0, 0, 1.0f},
    };
    for (const auto& c : cases) {
        const Rng rng(c.seed);
        const float unit = rng.Get2dNoiseZeroToOne(c.x, c.y);
        EXPECT_EQ(rng.Get2dNoiseMinusOneToOne(c.x, c.y), c.value) << "seed " << c.seed;
        // The signed value is the unit value doubled, minus one. For raw 0x1794B3CF the unit is
        // about 0.1842, which gives 0.3685 - 1 = -0.6315.
        EXPECT_EQ(rng.Get2dNoiseMinusOneToOne(c.x, c.y), (unit + unit) - 1.0f) << "seed " << c.seed;
    }
}

TEST(RngTest, UnitRollsOfSeed12345) {
    Rng rng(12345);
    EXPECT_EQ(rng.RollRandomFloatZeroToOne(), 0.38675183f);
    EXPECT_EQ(rng.RollRandomFloatZeroToOne(), 0.045725606f);
    EXPECT_EQ(rng.RollRandomFloatZeroToOne(), 0.8056172f);
    EXPECT_EQ(rng.RollRandomFloatZeroToOne(), 0.68237597f);
    EXPECT_EQ(rng.GetPosition(), 4);

    Rng ints(12345);
    std::vector<int> values;
    for (int i = 0; i < 4; ++i) {
        // The same four unit rolls times 10 are 3.87, 0.46, 8.06 and 6.82; dropping the fractions
        // gives 3, 0, 8 and 6.
        values.push_back(ints.RollRandomIntInRange(0, 10));
    }
    EXPECT_EQ(values, (std::vector<int>{3, 0, 8, 6}));
}

TEST(RngTest, RangesAreComputedInSinglePrecisionInTheGivenOrder) {
    Rng rng(12345);
    EXPECT_EQ(rng.RollRandomFloatInRange(0, 10), 3.8675184f);
    // The formula (max - min) * unit + min is spelled out in float because the comparison is
    // exact: an equivalent form, or doubles in between, may differ in the last bit.
    EXPECT_EQ(rng.RollRandomFloatInRange(-20, 20), (20.0f - -20.0f) * 0.045725606f + -20.0f);
    // Swapped bounds are not reordered: the value lies between them, measured from the first.
    EXPECT_EQ(rng.RollRandomFloatInRange(10, 0), (0.0f - 10.0f) * 0.8056172f + 10.0f);
    EXPECT_EQ(rng.RollRandomFloatMinusOneToOne(), (0.68237597f + 0.68237597f) - 1.0f);
}

TEST(RngTest, IntRangeTruncatesTowardZero) {
    // Unit rolls 0.38675183 and 0.045725606: -1.13 and -4.54 truncate to -1 and -4 (not -2 and -5).
    Rng rng(12345);
    // Truncation makes 0 cover the results between -1 and 1, twice the width of its neighbours,
    // while -5 needs a unit roll at or next to 0.
    EXPECT_EQ(rng.RollRandomIntInRange(-5, 5), -1);
    EXPECT_EQ(rng.RollRandomIntInRange(-5, 5), -4);
}

TEST(RngTest, IntRangeReachesTheMaximumOnlyForAUnitRollOfOne) {
    Rng rng(SEED_UNIT_ONE);
    EXPECT_EQ(rng.RollRandomFloatZeroToOne(), 1.0f);
    // The roll above moved on to position 1, so the position is set back to get the unit value of
    // 1.0 again.
    rng.SetPosition(0);
    EXPECT_EQ(rng.RollRandomIntInRange(0, 3), 3);
}

TEST(RngTest, IntRangeSaturatesWhereSinglePrecisionRoundsPastTheIntLimits) {
    Rng rng(SEED_UNIT_ONE);
    // As a float the largest int becomes 2^31, one more than an int holds. Converting that
    // directly is undefined in C++, so the result has to be clamped to the limit.
    EXPECT_EQ(rng.RollRandomIntInRange(0, std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
    Rng low(SEED_RAW_ZERO);
    EXPECT_EQ(low.RollRandomIntInRange(std::numeric_limits<int>::min(), 0), std::numeric_limits<int>::min());
}

TEST(RngTest, UnitConversionBoundaries) {
    struct Case {
        int raw;
        float unit;
    };
    // Just below 2^31 floats lie 128 apart, the last one being 2147483520. Raw 2147483583 is under
    // the midpoint and rounds down to it, giving 0.99999994; 2147483584 is the midpoint itself and
    // rounds up to 2^31, giving 1.0.
    const std::vector<Case> cases = {
        {0, 0.0f},
        {1, 4.656613e-10f},
        {2147483583, 0.99999994f},
        {2147483584, 1.0f},
        {std::numeric_limits<int>::max(), 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rng::ToZeroToOne(c.raw), c.unit) << "raw " << c.raw;
    }
}

TEST(RngTest, RawValuesAreNeverNegativeAndUnitValuesStayInRange) {
    for (int seed : {0, -1, 12345, std::numeric_limits<int>::min()}) {
        Rng rng(seed);
        for (int i = 0; i < 5000; ++i) {
            // The positions run from -1000000 to about 38.6 million, so negative ones are covered
            // and the product stays within int.
            ASSERT_GE(rng.Get1dNoiseInt(i * 7919 - 1000000), 0);
            const float unit = rng.RollRandomFloatZeroToOne();
            ASSERT_GE(unit, 0.0f);
            ASSERT_LE(unit, 1.0f);
            const float signedUnit = rng.RollRandomFloatMinusOneToOne();
            ASSERT_GE(signedUnit, -1.0f);
            ASSERT_LE(signedUnit, 1.0f);
        }
    }
}

TEST(RngTest, ChanceComparesTheProbabilityWithTheRawValue) {
    Rng zero(SEED_RAW_ZERO);
    EXPECT_FALSE(zero.RollRandomChance(0)) << "p = 0 is never true, not even for raw 0";
    // The failed chance also used a position, so it is set back to test raw 0 once more.
    zero.SetPosition(0);
    EXPECT_TRUE(zero.RollRandomChance(1e-9f));

    Rng top(SEED_UNIT_ONE);
    EXPECT_FALSE(top.RollRandomChance(1)) << "raw values rounded to 2^31 fail p = 1";

    Rng rng(12345);  // unit rolls 0.38675183, 0.045725606
    // A chance succeeds when the roll is strictly below the probability: 0.38675 is not below
    // 0.38, but the next roll, 0.0457, is below 0.05.
    EXPECT_FALSE(rng.RollRandomChance(0.38f));
    EXPECT_TRUE(rng.RollRandomChance(0.05f));
    EXPECT_FALSE(rng.RollRandomChance(-1));
}

TEST(RngTest, EveryOperationConsumesItsPositions) {
    struct Case {
        std::string name;
        std::function<void(Rng&)> call;
        int consumed;
    };
    // The lambda for the two-dimensional direction captures these by reference, so they must
    // outlive the calls in the loop.
    float x = 0;
    float y = 0;
    const std::vector<Case> cases = {
        {"GetRandomInt", [](Rng& r) { r.GetRandomInt(); }, 1},
        {"RollRandomFloatZeroToOne", [](Rng& r) { r.RollRandomFloatZeroToOne(); }, 1},
        {"RollRandomFloatMinusOneToOne", [](Rng& r) { r.RollRandomFloatMinusOneToOne(); }, 1},
        {"RollRandomFloatInRange", [](Rng& r) { r.RollRandomFloatInRange(1, 2); }, 1},
        {"RollRandomIntInRange", [](Rng& r) { r.RollRandomIntInRange(1, 2); }, 1},
        {"RollRandomChance", [](Rng& r) { r.RollRandomChance(0.5f); }, 1},
        {"RollRandomDirection2D", [&](Rng& r) { r.RollRandomDirection2D(x, y); }, 2},
        {"RollRandomUnitVector", [](Rng& r) { r.RollRandomUnitVector(); }, 3},
        {"Get1dNoiseInt", [](Rng& r) { r.Get1dNoiseInt(5); }, 0},
        {"Get2dNoiseZeroToOne", [](Rng& r) { r.Get2dNoiseZeroToOne(5, 6); }, 0},
        {"Get2dNoiseMinusOneToOne", [](Rng& r) { r.Get2dNoiseMinusOneToOne(5, 6); }, 0},
        {"Get3dNoiseMinusOneToOne", [](Rng& r) { r.Get3dNoiseMinusOneToOne(5, 6, 7); }, 0},
    };
    for (const auto& c : cases) {
        // Each case gets a new generator, so use does not add up between cases. Starting at 10
        // rather than 0 also shows up a call that resets the position.
        Rng rng(99);
        rng.SetPosition(10);
        c.call(rng);
        EXPECT_EQ(rng.GetPosition(), 10 + c.consumed) << c.name;
    }
}

TEST(RngTest, PositionWrapsFromTheLargestToTheSmallestInt) {
    Rng rng(5);
    rng.SetPosition(std::numeric_limits<int>::max());
    // The value at the largest position is still returned before the position moves on. Signed
    // overflow is undefined in C++, so the step to the smallest int has to be an explicit wrap.
    EXPECT_EQ(rng.GetRandomInt(), Rng::Noise(5, std::numeric_limits<int>::max()));
    EXPECT_EQ(rng.GetPosition(), std::numeric_limits<int>::min());
    EXPECT_EQ(rng.GetRandomInt(), Rng::Noise(5, std::numeric_limits<int>::min()));
}

TEST(RngTest, SettingThePositionReplaysTheSequence) {
    Rng first(0);
    EXPECT_EQ(first.RollRandomFloatZeroToOne(), 0.47774693f);
    Rng second(0);
    second.SetPosition(1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(second.RollRandomFloatZeroToOne(), first.RollRandomFloatZeroToOne()) << "roll " << i;
    }

    // The second argument is the starting position, so the next roll is the third of seed 12345.
    first.ResetSeed(12345, 2);
    EXPECT_EQ(first.GetSeed(), 12345);
    EXPECT_EQ(first.RollRandomFloatZeroToOne(), 0.8056172f);
}

TEST(RngTest, CompoundRollsAreSuccessiveSingleRolls) {
    Rng rng(77);
    Rng reference(77);
    float x = 0;
    float y = 0;
    rng.RollRandomDirection2D(x, y);
    // The outputs equal the plain rolls exactly, first x and then y, with no scaling afterwards;
    // the vector below does the same with three signed rolls.
    EXPECT_EQ(x, reference.RollRandomFloatZeroToOne());
    EXPECT_EQ(y, reference.RollRandomFloatZeroToOne());

    const engine::Vec3 v = rng.RollRandomUnitVector();
    EXPECT_EQ(v.x, reference.RollRandomFloatMinusOneToOne());
    EXPECT_EQ(v.y, reference.RollRandomFloatMinusOneToOne());
    EXPECT_EQ(v.z, reference.RollRandomFloatMinusOneToOne());
}

TEST(RngTest, QueriesAgreeWithRollsAtTheSamePosition) {
    Rng rng(321);
    const Rng query(321);
    for (int position = 0; position < 5; ++position) {
        const float unit = query.Get1dNoiseZeroToOne(position);
        EXPECT_EQ(rng.RollRandomFloatZeroToOne(), unit);
        EXPECT_EQ(query.Get1dNoiseMinusOneToOne(position), (unit + unit) - 1.0f);
    }
    // These factors are small enough for plain int arithmetic: 3 + 198491317 * 4 = 793965271.
    // Larger coordinates would overflow here, while the generator's own fold wraps.
    EXPECT_EQ(query.Get2dNoiseZeroToOne(3, 4), Rng::ToZeroToOne(query.Get1dNoiseInt(3 + 198491317 * 4)));
    EXPECT_EQ(query.Get3dNoiseInt(1, 2, 3), query.Get1dNoiseInt(1 + 198491317 * 2 + 6542989 * 3));
}

}  // namespace
