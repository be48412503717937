/*
 * Checks the engine's small platform services one by one: the random generator, the text file
 * reader, the log sinks, haptics and the publisher SDK. The file tests share a helper that writes
 * given bytes to a temporary file and deletes it again, and another that drains a reader into a
 * vector, so expectations can be written as whole lists of lines. The logging tests watch the
 * process-wide log through a capture sink that must exist before the lines are logged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.h"
#include "engine/log/FileLogSink.h"
#include "engine/math/Random.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/platform/TextFileReader.h"

namespace {

using testing::ElementsAre;

TEST(Random, IntegerRangeExcludesItsMaximumAndFloatRangeIncludesBothEnds) {
    engine::Random random(7);
    // Collects the distinct integers drawn; 2000 draws over five possible values make it
    // practically certain that both ends of the range turn up.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
        const float f = random.Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
        ASSERT_LE(engine::SquaredLength(random.InsideUnitSphere()), 1.0f);
        const double d = random.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // This seed's first draw is the top of the unit range, where rounding could step past the maximum.
    EXPECT_LE(engine::Random(4201671).Range(-0.3f, 0.9f), 0.9f);
    EXPECT_GE(engine::Random(4201671).Range(0.9f, -0.3f), -0.3f) << "a reversed range still stays inside";
    // With an excluded maximum, an empty or reversed integer range has no legal value, so the
    // first argument comes back instead: 4 for both (4, 4) and (4, 1).
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 1), 4);
}

TEST(Random, SameSeedSameSequenceOtherSeedOtherSequence) {
    engine::Random a(42);
    engine::Random b(42);
    engine::Random c(43);
    std::vector<std::uint32_t> fromA, fromB, fromC;
    for (int i = 0; i < 8; ++i) {
        fromA.push_back(a.NextUInt());
        fromB.push_back(b.NextUInt());
        fromC.push_back(c.NextUInt());
    }
    // Whole sequences are compared, so a single draw that happens to agree between seeds 42 and 43
    // does not fail the test.
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromC);
}

TEST(Random, PerlinNoiseStaysInZeroToOneAndIsSmooth) {
    float lowest = 1, highest = 0;
    // The steps are fractions of a lattice cell, so samples fall at many different places inside
    // the cells; at lattice points alone the noise would be a flat 0.5.
    for (float x = -20; x < 20; x += 0.37f) {
        for (float y = -20; y < 20; y += 0.41f) {
            const float value = engine::Random::PerlinNoise(x, y);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
            // A step of 0.001 in x may change the value by at most 0.01, which catches jumps at
            // cell borders.
            EXPECT_NEAR(value, engine::Random::PerlinNoise(x + 0.001f, y), 0.01f);
        }
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, 1.0f);
    EXPECT_LT(highest - lowest, 1.0f);
    EXPECT_GT(highest - lowest, 0.3f) << "the noise should vary";
    EXPECT_FLOAT_EQ(engine::Random::PerlinNoise(3, 4), 0.5f) << "zero at every lattice point";
}

class TempFile {
public:
    explicit TempFile(const std::string& content) {
        // The process id keeps test processes running side by side apart, and the object's address
        // keeps two live files of one process apart.
        path_ = std::filesystem::temp_directory_path() /
                ("station-services-" + std::to_string(getpid()) + "-" +
                 std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".txt");
        // The unnamed stream is closed at the end of this statement, so the content is on file
        // before a reader opens it. Binary mode keeps the line endings as given.
        std::ofstream(path_, std::ios::binary) << content;
    }
    ~TempFile() { std::filesystem::remove(path_); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Reads until the reader reports that no line is left; an empty file gives an empty vector, not
// one empty line.
std::vector<std::string> ReadAll(const std::filesystem::path& path) {
    engine::TextFileReader reader(path);
    std::vector<std::string> lines;
    std::string line;
    while (reader.ReadLine(line)) {
        lines.push_back(line);
    }
    return lines;
}

TEST(TextFileReader, SplitsOnEveryLineEnding) {
    const struct {
        std::string content;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\nb\n", {"a", "b"}}, {"a\r\nb", {"a", "b"}}, {"a\rb\r\n\nc", {"a", "b", "", "c"}}, {"", {}},
        {"\n", {""}},           {"tail", {"tail"}},
    };
    // For "a\rb\r\n\nc" the lone \r ends "a", the pair \r\n counts as one ending after "b", the
    // next \n ends an empty line, and "c" needs no ending at all.
    for (const auto& c : cases) {
        TempFile file(c.content);
        EXPECT_EQ(ReadAll(file.Path()), c.lines) << testing::PrintToString(c.content);
    }
}

TEST(TextFileReader, MissingFileIsAnErrorNamingIt) {
    try {
        engine::TextFileReader reader("/nonexistent/lines.txt");
        // Reached only if the constructor did not throw. It records the failure and returns, so
        // the handler below does not see it.
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(),
                    testing::StartsWith("/nonexistent/lines.txt: cannot open the file for reading"));
    }
}

TEST(LogSinks, CaptureAndFileSinksReceiveEveryLine) {
    TempFile file("");
    engine::CaptureLogSink capture;
    {
        engine::FileLogSink fileSink(file.Path());
        // The capture sink already receives lines without such a call; the file sink has to be
        // added, and is removed while it still exists.
        engine::Log::AddSink(fileSink);
        engine::Log::Info("hello");
        engine::Log::Error("broken");
        engine::Log::RemoveSink(fileSink);
    }
    EXPECT_THAT(capture.Texts(), ElementsAre("hello", "broken"));
    EXPECT_THAT(capture.Errors(), ElementsAre("broken"));
    // The file is read after the inner scope has destroyed its sink. Only the file carries the
    // "error: " prefix; the capture sink keeps the bare text and lists errors separately.
    EXPECT_THAT(ReadAll(file.Path()), ElementsAre("hello", "error: broken"));
}

TEST(Haptics, CountsPulsesAndRumblesWhenAttached) {
    engine::Haptics haptics;
    int rumbles = 0;
    // No rumble is attached yet, so this pulse is counted but drives nothing: two pulses in the
    // end, one rumble.
    haptics.PulseMedium();
    haptics.SetRumble([&] { ++rumbles; });
    haptics.PulseMedium();
    EXPECT_EQ(haptics.MediumPulseCount(), 2u);
    EXPECT_EQ(rumbles, 1);
}

TEST(PublisherSdk, SetUpLogsOneLineAndNeverTheKey) {
    engine::CaptureLogSink capture;
    engine::PublisherSdk::Initialize({"secret-key-123"});
    // An exact match of the whole log, so a second line, or one that shows the key, would fail
    // here.
    EXPECT_THAT(capture.Texts(), ElementsAre("Publisher SDK initialised (app key set)"));
    EXPECT_TRUE(engine::PublisherSdk::IsInitialized());
}

}  // namespace
