/*
 * Checks a parser that turns a text file into a lazy sequence of lines. Parse itself reads
 * nothing; each begin() opens the file and reads from the start, and the file closes when the
 * lines run out or the iterator is dropped. Each test works in its own temporary directory, writes
 * raw bytes with Write and gathers lines with Collect or steps an iterator by hand.
 */
#include "framework/parsing/TxtParser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using framework::TxtParser;

// Fails the build if the sequence stops being usable as a standard input range.
static_assert(std::ranges::input_range<framework::LazySequence<std::string>>);

class TxtParserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time in separate
        // directories.
        directory = fs::temp_directory_path() /
                    ("txt-parser-" + std::to_string(getpid()) + "-" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(directory);
        path = (directory / "lines.txt").string();
    }
    void TearDown() override { fs::remove_all(directory); }

    void Write(const std::string& content) const {
        // Binary mode leaves carriage returns as written, and opening truncates, so each call
        // replaces the earlier content.
        std::ofstream file(path, std::ios::binary);
        file << content;
    }

    static std::vector<std::string> Collect(const framework::LazySequence<std::string>& lines) {
        std::vector<std::string> result;
        for (const std::string& line : lines) {
            result.push_back(line);
        }
        return result;
    }

    // Whether this process holds the file open, read from the process's descriptor table.
    bool IsOpen() const {
        // The descriptor links hold resolved paths, so the target must be resolved too, in case
        // the temporary directory is a symbolic link. The file has to exist, or canonical throws.
        const fs::path target = fs::canonical(path);
        for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            // A descriptor may vanish while the table is read; with the error code the call
            // returns an empty path, which does not match, instead of throwing.
            if (fs::read_symlink(entry.path(), error) == target) {
                return true;
            }
        }
        return false;
    }

    fs::path directory;
    std::string path;
};

TEST_F(TxtParserTest, LinesEndAtLineFeedsCarriageReturnsAndBoth) {
    struct Case {
        std::string content;
        std::vector<std::string> lines;
    };
    // A terminator ends a line and does not open an empty one after it. Only a carriage return
    // followed by a line feed counts as one, so "a\n\rb" has an empty line in the middle. The byte
    // order mark is dropped; its literal is split because the hex escape would otherwise take in
    // the "f" of "first".
    const std::vector<Case> cases = {
        {"a\nb\r\nc", {"a", "b", "c"}},
        {"", {}},
        {"a\n", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r", {"a"}},
        {"\n", {""}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\xEF\xBB\xBF"
         "first\nsecond",
         {"first", "second"}},
        {"caf\xC3\xA9\n", {"caf\xC3\xA9"}},
    };
    TxtParser parser;
    for (const auto& c : cases) {
        Write(c.content);
        EXPECT_EQ(Collect(parser.Parse(path)), c.lines) << testing::PrintToString(c.content);
    }
}

TEST_F(TxtParserTest, ParsingTouchesNoFileUntilTheFirstStep) {
    TxtParser parser;
    const auto lines = parser.Parse(path);  // the file does not exist yet
    Write("late\n");
    EXPECT_EQ(Collect(lines), std::vector<std::string>{"late"});
}

TEST_F(TxtParserTest, AFileThatCannotBeOpenedFailsAtTheFirstStepNamingIt) {
    TxtParser parser;
    const std::string missing = (directory / "missing.txt").string();
    const auto lines = parser.Parse(missing);
    // Parse has already returned without complaint; the error belongs to begin().
    EXPECT_THAT([&] { (void)lines.begin(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(missing)));
    // A directory exists but cannot be read as a file, and fails the same way.
    EXPECT_THAT([&] { Collect(parser.Parse(directory.string())); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(directory.string())));
}

TEST_F(TxtParserTest, TheFileIsOpenOnlyWhileAnIterationRuns) {
    Write("a\nb\nc\n");
    TxtParser parser;
    const auto lines = parser.Parse(path);
    EXPECT_FALSE(IsOpen());
    {
        // Making the iterator already opens the file and reads the first line.
        auto it = lines.begin();
        EXPECT_TRUE(IsOpen());
        EXPECT_EQ(*it, "a");
        ++it;
        ++it;
        EXPECT_EQ(*it, "c");
        // Steps past the last line, which closes the file although the iterator is still alive.
        ++it;
        EXPECT_TRUE(it == lines.end());
        EXPECT_FALSE(IsOpen()) << "closed as soon as the lines run out";
    }
    {
        auto it = lines.begin();
        EXPECT_EQ(*it, "a");
        EXPECT_TRUE(IsOpen());
    }
    EXPECT_FALSE(IsOpen()) << "closed when an unfinished iteration is dropped";
}

TEST_F(TxtParserTest, EveryIterationReadsFromTheBeginning) {
    Write("one\ntwo\n");
    TxtParser parser;
    const auto lines = parser.Parse(path);
    // Two iterators on one sequence keep separate positions: moving the first leaves the second on
    // line one.
    auto first = lines.begin();
    ++first;
    auto second = lines.begin();
    EXPECT_EQ(*first, "two");
    EXPECT_EQ(*second, "one");
    EXPECT_EQ(Collect(lines), (std::vector<std::string>{"one", "two"}));
}

}  // namespace
