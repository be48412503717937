/*
 * Checks how the text file reader turns raw bytes into UTF-8 lines, and that a read error is told
 * apart from the end of the file. LinesOf writes a case's bytes to a temp file, reads until
 * ReadLine returns false and deletes the file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/TextFileReader.h"

namespace {

// The name is the same for each call in a process, which works because one call has removed its
// file before the next begins.
std::vector<std::string> LinesOf(const std::string& bytes) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("station-text-reader-encodings-" + std::to_string(getpid()) + ".txt");
    std::ofstream(path, std::ios::binary) << bytes;
    engine::TextFileReader reader(path);
    std::vector<std::string> lines;
    std::string line;
    while (reader.ReadLine(line)) {
        lines.push_back(line);
    }
    std::filesystem::remove(path);
    return lines;
}

TEST(TextFileReaderEncodings, AByteOrderMarkSelectsTheEncodingAndIsNotPartOfTheText) {
    using namespace std::string_literals;
    const struct {
        const char* name;
        // The cases build these with the "s" suffix, since a plain literal would end at its first
        // zero byte.
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"utf-8 mark",
         "\xEF\xBB\xBF"
         "a\nb"s,
         {"a", "b"}},
        {"utf-16 little endian",
         "\xFF\xFE"
         "a\0\r\0\n\0\xE9\0"s,
         {"a", "\xC3\xA9"}},
        {"utf-16 big endian",
         "\xFE\xFF"
         "\0a\0\r\0b"s,
         {"a", "b"}},
        {"utf-16 surrogate pair",
         "\xFF\xFE"
         "\x3D\xD8\x97\xDE"s,
         {"\xF0\x9F\x9A\x97"}},
        {"utf-16 lone high surrogate keeps what follows",
         "\xFF\xFE"
         "\x3D\xD8\n\0b\0"s,
         {"\xEF\xBF\xBD", "b"}},
        {"utf-32 little endian",
         "\xFF\xFE\0\0"
         "a\0\0\0\n\0\0\0b\0\0\0"s,
         {"a", "b"}},
        {"utf-32 big endian",
         "\0\0\xFE\xFF"
         "\0\0\0a"s,
         {"a"}},
        {"no mark is utf-8", "\xC3\xA9\r\n"s, {"\xC3\xA9"}},
        {"only a mark", "\xEF\xBB\xBF"s, {}},
    };
    // The UTF-32 little endian mark starts with the two bytes of the UTF-16 one, so the longer
    // mark must win. The units D83D and DE97 join into U+1F697, while a lone D83D becomes U+FFFD
    // and the line break after it still counts.
    for (const auto& c : cases) {
        EXPECT_EQ(LinesOf(c.bytes), c.lines) << c.name;
    }
}

TEST(TextFileReaderEncodings, AFailedReadIsAnErrorNotTheEnd) {
    // The process's own memory file opens but cannot be read from its start.
    const std::filesystem::path unreadable = "/proc/self/mem";
    if (!std::filesystem::exists(unreadable)) {
        GTEST_SKIP() << "no /proc";
    }
    // Opening and reading are both inside the try, so the error may come from either step.
    try {
        engine::TextFileReader reader(unreadable);
        std::string line;
        reader.ReadLine(line);
        FAIL() << "expected a read error";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), testing::StartsWith("/proc/self/mem: cannot read the file"));
    }
}

}  // namespace
