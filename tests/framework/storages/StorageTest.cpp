/*
 * Tests the storages that pick a list element at random, either evenly or by weight.
 * InitializeData creates the generator from a seed, and each GetElement after that spends one
 * roll, even when it finds nothing. Fixed seeds stand for particular first rolls, so boundary
 * cases can be hit exactly. Failed draws return no element and log an error, which the tests
 * compare word for word.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.h"
#include "framework/random/Rng.h"
#include "framework/storages/StringSeededStorage.h"
#include "framework/storages/StringWeightedStorage.h"
#include "framework/storages/WeightedObjectStorage.h"
#include "tests/support/TestWorld.h"

namespace {

using framework::StringSeededStorage;
using framework::StringWeightedStorage;

// Seeds whose first weighted roll, RollRandomFloatInRange(0, 100) at position 0, is exactly the value
// named. Exact boundaries such as 30 itself cannot be rolled at all; these are the nearest that can.
constexpr int ROLL_0 = 2030618336;
constexpr int ROLL_JUST_ABOVE_30 = 50064;  // 30.0000019
constexpr int ROLL_45 = 3114838;
constexpr int ROLL_50 = 105348076;
constexpr int ROLL_JUST_ABOVE_60 = 94038703;  // 60.0000038
constexpr int ROLL_90 = 61319293;
constexpr int ROLL_JUST_ABOVE_90 = 26258403;  // 90.0000076
// Serves both kinds of storage: a weighted roll of 100, and for an even pick an index equal to the
// element count, one past the end.
constexpr int ROLL_100 = 36988250;            // also a unit roll of exactly 1.0

const std::vector<std::string> ABC = {"a", "b", "c"};

// InitializeData is needed before the first draw. The lists themselves are read at draw time, so a
// test may replace them afterwards without restarting the sequence.
StringWeightedStorage Weighted(std::vector<std::string> elements, std::vector<float> percentages, int seed) {
    StringWeightedStorage storage;
    storage.name = "Weighted";
    storage.elements = std::move(elements);
    storage.percentages = std::move(percentages);
    storage.InitializeData(seed);
    return storage;
}

// Guards the constants above: if the generator changes, this fails and shows that the boundary
// tests no longer roll what their names say. 30.000002f and 30.0000019 denote the same float, as
// neighbours there are about 0.0000019 apart.
TEST(StorageTest, TheSeedsRollTheirNamedValues) {
    struct Case {
        int seed;
        float roll;
    };
    for (const Case& c : std::vector<Case>{{ROLL_0, 0.0f},
                                           {ROLL_JUST_ABOVE_30, 30.000002f},
                                           {ROLL_45, 45.0f},
                                           {ROLL_50, 50.0f},
                                           {ROLL_JUST_ABOVE_60, 60.000004f},
                                           {ROLL_90, 90.0f},
                                           {ROLL_JUST_ABOVE_90, 90.00001f},
                                           {ROLL_100, 100.0f}}) {
        EXPECT_EQ(framework::Rng(c.seed).RollRandomFloatInRange(0, 100), c.roll) << "seed " << c.seed;
    }
}

// The roll is between 0 and 100, whatever the weights add up to, and the first element whose
// running sum reaches it wins. For weights 50, 0, 50 and a roll just above 60, the sums are 50, 50
// and 100, so c is drawn. For -10, 50, 60 and a roll of 45, they are -10, 40 and 100, again c. If
// the last sum stays below the roll, nothing is found.
TEST(StorageTest, WeightedDrawsFollowTheWeightsWithBoundariesGoingToTheEarlierElement) {
    struct Case {
        std::vector<float> weights;
        int seed;
        std::optional<std::string> expected;
        const char* why;
    };
    const std::vector<Case> cases = {
        {{30, 30, 40}, ROLL_0, "a", "the first element takes a roll of exactly 0"},
        {{30, 30, 40}, ROLL_JUST_ABOVE_30, "b", "just past the first boundary"},
        {{30, 30, 40}, ROLL_JUST_ABOVE_60, "c", "just past the second boundary"},
        {{30, 30, 40}, ROLL_100, "c", "the top of the range"},
        {{50, 0, 50}, ROLL_50, "a", "a roll on the boundary goes to the earlier element"},
        {{50, 0, 50}, ROLL_JUST_ABOVE_60, "c", "a zero weight is skipped"},
        {{45, 45, 0}, ROLL_90, "b", "the sum of the weights is still inside"},
        {{45, 45}, ROLL_JUST_ABOVE_90, std::nullopt, "above the sum of the weights"},
        {{-10, 50, 60}, ROLL_45, "c", "a negative weight adds its magnitude to the roll"},
        {{20}, ROLL_JUST_ABOVE_30, std::nullopt, "missing weights count as 0"},
        {{}, ROLL_0, "a", "a missing weight counts as 0, which a roll of 0 still reaches"},
    };
    for (const auto& c : cases) {
        // A new sink for each case keeps one case's error out of the next comparison.
        engine::CaptureLogSink log;
        auto storage = Weighted(ABC, c.weights, c.seed);
        EXPECT_EQ(storage.GetElement(), c.expected) << c.why;
        const std::vector<std::string> errors =
            c.expected ? std::vector<std::string>{} : std::vector<std::string>{"Unexpected element returned"};
        EXPECT_EQ(log.Errors(), errors) << c.why;
    }
}

TEST(StorageTest, AnEmptyWeightedStorageFindsNothingAndStillConsumesARoll) {
    engine::CaptureLogSink log;
    auto storage = Weighted({}, {}, 12345);
    EXPECT_EQ(storage.GetElement(), std::nullopt);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Unexpected element returned"});

    // The second roll of seed 12345 is 4.57: it lands in the first element, so the first roll was spent.
    storage.elements = {"x", "y"};
    // Had the empty draw not spent its roll, the next one would be 38.7, above the first weight of
    // 10, and would give y. The third roll is 80.56, within the total of 100, so it gives y.
    storage.percentages = {10, 90};
    EXPECT_EQ(storage.GetElement(), "x");
    EXPECT_EQ(storage.GetElement(), "y");  // 80.56
}

TEST(StorageTest, SeededDrawsPickTheIndexThatTheGeneratorRolls) {
    StringSeededStorage storage;
    storage.elements = {"a", "b", "c", "d"};
    storage.InitializeData(12345);
    framework::Rng reference(12345);
    for (int i = 0; i < 20; ++i) {
        // The upper bound is the element count, so the index is the truncated unit roll times 4:
        // 0.387 * 4 = 1.55 gives index 1, "b". Using at() makes an index of 4 throw instead of
        // reading past the list.
        EXPECT_EQ(storage.GetElement(), storage.elements.at(reference.RollRandomIntInRange(0, 4)));
    }

    storage.InitializeData(12345);
    EXPECT_EQ(storage.GetElement(), "b") << "re-initialising restarts at position 0 (unit roll 0.387)";
}

// A unit roll of 1.0 over three elements gives index 3, and an empty list gives index 0 with
// nothing there. Both are reported as a missing element, hence two identical messages.
TEST(StorageTest, SeededDrawsFindNoElementForAUnitRollOfOneOrAnEmptyList) {
    engine::CaptureLogSink log;
    StringSeededStorage top;
    top.elements = ABC;
    top.InitializeData(ROLL_100);
    EXPECT_EQ(top.GetElement(), std::nullopt);

    StringSeededStorage empty;
    empty.InitializeData(12345);
    EXPECT_EQ(empty.GetElement(), std::nullopt);
    EXPECT_EQ(log.Errors(), std::vector<std::string>(2, "Attempted to retrieve non-existent list element"));

    // Position 1 gives 0.046 * 3 = 0.14, index 0. Without the spent roll, position 0 would give
    // 0.387 * 3 = 1.16, index 1, and the result would be "b".
    empty.elements = ABC;
    EXPECT_EQ(empty.GetElement(), "a") << "the failed draw spent position 0; position 1 rolls 0.046";
}

// Without InitializeData there is no seed to draw from, so the draw fails even though the lists
// are filled. The name in the message tells which asset is concerned, and its trailing space is
// part of the text. A failed draw does not prevent later initialization.
TEST(StorageTest, DrawingBeforeInitialisationLogsTheAssetName) {
    engine::CaptureLogSink log;
    StringSeededStorage seeded;
    seeded.name = "Names";
    seeded.elements = ABC;
    StringWeightedStorage weighted;
    weighted.name = "Colours";
    weighted.elements = ABC;
    weighted.percentages = {30, 30, 40};

    EXPECT_EQ(seeded.GetElement(), std::nullopt);
    EXPECT_EQ(weighted.GetElement(), std::nullopt);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Storage Names was not initialized ",
                                                      "Storage Colours was not initialized "}));

    weighted.InitializeData(ROLL_0);
    EXPECT_EQ(weighted.GetElement(), "a") << "no generator was made before InitializeData";
}

// Access by index needs no generator, so InitializeData is not called. Indexes below 0 and from
// the count upwards both yield no element and log one error each.
TEST(StorageTest, ElementsByIndex) {
    engine::CaptureLogSink log;
    StringSeededStorage storage;
    storage.elements = ABC;
    EXPECT_EQ(storage.ElementCount(), 3);
    EXPECT_EQ(storage.GetElementInternal(0), "a");
    EXPECT_EQ(storage.GetElementInternal(2), "c");
    EXPECT_EQ(storage.GetElementInternal(3), std::nullopt);
    EXPECT_EQ(storage.GetElementInternal(-1), std::nullopt);
    EXPECT_EQ(log.Errors(), std::vector<std::string>(2, "Attempted to retrieve non-existent list element"));
}

// The draws alternate between the two storages, so a generator shared by both would make the
// results drift apart.
TEST(StorageTest, StoragesWithTheSameSeedDrawTheSameSequence) {
    auto first = Weighted(ABC, {30, 30, 40}, 2024);
    auto second = Weighted(ABC, {30, 30, 40}, 2024);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(first.GetElement(), second.GetElement());
    }
}

class WeightedObjectStorageTest : public testing_support::TestWorld {};

// Elements here are pointers, and a miss is nullptr instead of an empty optional. Each
// InitializeData restarts at position 0, so each draw sees the named roll: 50 meets the first
// weight exactly, 90 meets the sum of 50 and 40, and 100 lies above it.
TEST_F(WeightedObjectStorageTest, HandsOutTemplatesOrNone) {
    auto& sedan = world.CreateTemplateObject("Sedan");
    auto& truck = world.CreateTemplateObject("Truck");
    framework::WeightedObjectStorage storage;
    storage.elements = {&sedan, &truck};
    storage.percentages = {50, 40};

    storage.InitializeData(ROLL_50);
    EXPECT_EQ(storage.GetElement(), &sedan);
    storage.InitializeData(ROLL_90);
    EXPECT_EQ(storage.GetElement(), &truck);
    storage.InitializeData(ROLL_100);
    EXPECT_EQ(storage.GetElement(), nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Unexpected element returned"});
}

}  // namespace
