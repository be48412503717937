/*
 * Pins FloatComparer to exact float equality with no tolerance, and to hashes that agree whenever
 * two keys are equal, both directly and as the hash and equality of an unordered set.
 */
#include "framework/core/FloatComparer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>
#include <vector>

namespace {

using framework::FloatComparer;

TEST(FloatComparerTest, KeysThatAreEqualHashAlikeAndOnlyExactlyEqualKeysAre) {
    struct Case {
        float x;
        float y;
        bool equal;
    };
    const float fifth = 0.2f;
    const std::vector<Case> cases = {
        {fifth, 0.2f, true},
        // Equal values with different bits: a container would lose the key if they hashed apart.
        {0.0f, -0.0f, true},
        {fifth, std::nextafter(fifth, 1.0f), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloatComparer::Equals(c.x, c.y), c.equal) << c.x << " and " << c.y;
        if (c.equal) {
            EXPECT_EQ(FloatComparer::GetHashCode(c.x), FloatComparer::GetHashCode(c.y))
                << c.x << " and " << c.y;
        }
    }
}

TEST(FloatComparerTest, AsAContainersHashAndEqualityDurationsOneBitApartAreTwoKeys) {
    std::unordered_set<float, FloatComparer, FloatComparer> durations;
    const float fifth = 0.2f;
    // The five values make three keys: 0.2 given twice, its next float up, and zero, whose two
    // signs share one entry.
    for (const float duration : {fifth, 0.2f, std::nextafter(fifth, 1.0f), 0.0f, -0.0f}) {
        durations.insert(duration);
    }
    EXPECT_EQ(durations.size(), 3u);
    // The neighbour below 0.2 was never inserted, so finding it would mean that close values are
    // merged.
    EXPECT_EQ(durations.count(std::nextafter(fifth, 0.0f)), 0u);
    EXPECT_EQ(durations.count(-0.0f), 1u);
}

}  // namespace
