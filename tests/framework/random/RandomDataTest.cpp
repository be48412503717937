/*
 * Draws values from seeded and unseeded random descriptors and compares them exactly with a
 * generator that runs alongside. A seeded descriptor is matched against a framework::Rng of the
 * same seed, an unseeded one against an engine::Random that mirrors the world's source. Since both
 * sides advance with each draw, the order of draws within a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/math/Random.h"
#include "framework/random/RandomFloatData.h"
#include "framework/random/RandomIntData.h"
#include "framework/random/RandomVector3Data.h"
#include "framework/random/Rng.h"
#include "tests/support/TestWorld.h"

namespace {

using framework::RandomFloatData;
using framework::RandomIntData;
using framework::RandomVector3Data;

// Position 0 of this seed rolls a unit value of exactly 1.0.
constexpr int SEED_UNIT_ONE = 36988250;

template <class Data, class T>
Data Descriptor(bool useSeed, int seed, T minValue, T maxValue) {
    Data data;
    data.useSeed = useSeed;
    data.seed = seed;
    data.minValue = minValue;
    data.maxValue = maxValue;
    return data;
}

class RandomDataTest : public testing_support::TestWorld {};

TEST_F(RandomDataTest, SeededFloatsFollowTheOwnGenerator) {
    auto data = Descriptor<RandomFloatData>(true, 12345, 0.0f, 10.0f);
    EXPECT_EQ(data.GetRandomValue(), 3.8675184f);
    // The second unit roll of seed 12345 is 0.045725606, scaled here by the range of 10.
    EXPECT_EQ(data.GetRandomValue(), 0.45725608f);
    EXPECT_EQ(data.GetRandomValue(), 8.056172f);
    EXPECT_EQ(data.Rng().GetPosition(), 3);
}

TEST_F(RandomDataTest, SeededVectorsDrawXThenYThenZ) {
    auto data = Descriptor<RandomVector3Data>(true, 12345, engine::Vec3(-20), engine::Vec3(20));
    // Each component is (max - min) * unit + min with its own roll: x = 40 * 0.38675183 - 20 =
    // -4.53, y = 40 * 0.045725606 - 20 = -18.17.
    EXPECT_EQ(data.GetRandomValue(), engine::Vec3(-4.5299263f, -18.170975f, 12.2246895f));
    EXPECT_EQ(data.Rng().GetPosition(), 3);

    auto mixed = Descriptor<RandomVector3Data>(true, 12345, engine::Vec3(0, 10, -1), engine::Vec3(1, 20, 1));
    framework::Rng reference(12345);
    // The rolls are stored one by one because C++ leaves the evaluation order of constructor
    // arguments in parentheses open; rolling inside the call could swap the axes.
    const float x = reference.RollRandomFloatInRange(0, 1);
    const float y = reference.RollRandomFloatInRange(10, 20);
    const float z = reference.RollRandomFloatInRange(-1, 1);
    EXPECT_EQ(mixed.GetRandomValue(), engine::Vec3(x, y, z));
}

TEST_F(RandomDataTest, GivenBoundsDrawFromTheSameGeneratorAndLeaveTheAuthoredOnes) {
    auto data = Descriptor<RandomFloatData>(true, 12345, 0.0f, 10.0f);
    framework::Rng reference(12345);
    EXPECT_EQ(data.GetRandomValue(100, 200), reference.RollRandomFloatInRange(100, 200));
    // The draw with given bounds used position 0, so this one with the authored bounds must
    // continue at position 1.
    EXPECT_EQ(data.GetRandomValue(), reference.RollRandomFloatInRange(0, 10));
    EXPECT_EQ(data.minValue, 0.0f);
    EXPECT_EQ(data.maxValue, 10.0f);
}

TEST_F(RandomDataTest, SetSeedMattersOnlyBeforeTheFirstSeededDraw) {
    auto early = Descriptor<RandomFloatData>(true, 1, 0.0f, 1.0f);
    early.SetSeed(12345);
    EXPECT_EQ(early.GetRandomValue(), 0.38675183f);

    auto late = Descriptor<RandomFloatData>(true, 12345, 0.0f, 1.0f);
    // Copied before any draw, the twin starts its own generator from 12345 and supplies the
    // expected sequence after late's seed field changes.
    auto twin = late;
    EXPECT_EQ(late.GetRandomValue(), twin.GetRandomValue());
    late.SetSeed(777);
    EXPECT_EQ(late.seed, 777);
    EXPECT_EQ(late.GetRandomValue(), twin.GetRandomValue()) << "the existing generator keeps its sequence";
    EXPECT_EQ(late.Rng().GetSeed(), 12345);
}

TEST_F(RandomDataTest, UnseededDrawsComeFromTheWorldsRandomSourceAndMakeNoGenerator) {
    engine::Random reference(0);  // the world's source, as seeded by default
    auto floats = Descriptor<RandomFloatData>(false, 12345, -1.0f, 1.0f);
    auto ints = Descriptor<RandomIntData>(false, 12345, 0, 3);
    auto vectors = Descriptor<RandomVector3Data>(false, 12345, engine::Vec3(0), engine::Vec3(1, 2, 3));

    // The three descriptors share one source, so the reference must be drawn in the same order:
    // float, int, then x, y, z. One extra draw on either side would shift all later values.
    EXPECT_EQ(floats.GetRandomValue(), reference.Range(-1.0f, 1.0f));
    EXPECT_EQ(ints.GetRandomValue(), reference.Range(0, 3));
    const float x = reference.Range(0.0f, 1.0f);
    const float y = reference.Range(0.0f, 2.0f);
    const float z = reference.Range(0.0f, 3.0f);
    EXPECT_EQ(vectors.GetRandomValue(), engine::Vec3(x, y, z));

    EXPECT_FALSE(floats.HasRng());
    EXPECT_FALSE(ints.HasRng());
    EXPECT_FALSE(vectors.HasRng());
}

// Without a world only the world's random source is missing: seeded draws go on, unseeded ones fail
// with a clear error.
TEST(RandomDataWithoutAWorld, SeededDrawsWorkAndUnseededOnesFailClearly) {
    // A world left current by another test would give the unseeded draw a source, and the expected
    // exception would not come.
    ASSERT_FALSE(engine::World::HasCurrent());
    auto seeded = Descriptor<RandomIntData>(true, 12345, 0, 10);
    const int value = seeded.GetRandomValue();
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 10);
    auto unseeded = Descriptor<RandomIntData>(false, 12345, 0, 10);
    EXPECT_THROW(unseeded.GetRandomValue(), std::logic_error);
}

TEST_F(RandomDataTest, UseSeedIsReadForEveryValue) {
    auto data = Descriptor<RandomFloatData>(false, 12345, 0.0f, 1.0f);
    data.GetRandomValue();
    data.useSeed = true;
    // The unseeded draw before did not use up a seeded position; otherwise this would be the
    // second roll, 0.045725606.
    EXPECT_EQ(data.GetRandomValue(), 0.38675183f)
        << "the first seeded draw starts the generator at position 0";
}

TEST_F(RandomDataTest, IntsStayBelowTheMaximumExceptForASeededUnitRollOfOne) {
    for (bool useSeed : {false, true}) {
        auto data = Descriptor<RandomIntData>(useSeed, 4242, 0, 3);
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) {
            seen.insert(data.GetRandomValue());
        }
        // Comparing the whole set checks two things at once: 0, 1 and 2 all turn up, and the
        // maximum 3 does not.
        EXPECT_EQ(seen, (std::set<int>{0, 1, 2})) << "useSeed " << useSeed;
    }
    auto top = Descriptor<RandomIntData>(true, SEED_UNIT_ONE, 0, 3);
    // With a unit roll of 1.0 the scaled value is 3 * 1.0 + 0 = 3, which truncation leaves at the
    // maximum.
    EXPECT_EQ(top.GetRandomValue(), 3);
}

TEST_F(RandomDataTest, ACopyTakesTheAuthoredFieldsButNotTheGenerator) {
    auto original = Descriptor<RandomFloatData>(true, 12345, 0.0f, 10.0f);
    original.GetRandomValue();
    RandomFloatData copy = original;
    EXPECT_FALSE(copy.HasRng());
    EXPECT_EQ(copy.GetRandomValue(), 3.8675184f);

    RandomFloatData assigned = Descriptor<RandomFloatData>(true, 5, 1.0f, 2.0f);
    assigned.GetRandomValue();
    // Assignment must also drop the generator that the target already had. If it stayed, the next
    // draw would continue the sequence of seed 5 instead of starting 12345 at position 0.
    assigned = original;
    EXPECT_EQ(assigned.GetRandomValue(), 3.8675184f);
}

}  // namespace
