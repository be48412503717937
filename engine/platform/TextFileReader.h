#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine {

// Reads a text file line by line, as UTF-8. A byte-order mark at the start selects UTF-8, UTF-16 or
// UTF-32 (either byte order) and is not part of the text; without one the file is UTF-8. A line ends
// at "\n", "\r\n" or a lone "\r"; the ending is not part of the line, and a last line without an
// ending still counts.
class TextFileReader {
public:
    // Throws std::runtime_error naming the file when it cannot be opened.
    explicit TextFileReader(const std::filesystem::path& path);
    // False at the end of the file; throws std::runtime_error naming the file when a read fails.
    bool ReadLine(std::string& line);

private:
    enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Utf32LittleEndian, Utf32BigEndian };
    static constexpr std::uint32_t END_OF_FILE = 0xFFFFFFFF;

    Encoding DetectEncoding();
    // The next character, END_OF_FILE at the end. Other encodings are converted; UTF-8 passes as bytes.
    std::uint32_t NextCharacter();
    bool ReadUnit(int bytes, bool bigEndian, std::uint32_t& unit);
    void CheckReadError() const;

    std::filesystem::path path_;
    std::ifstream file_;
    Encoding encoding_ = Encoding::Utf8;
    std::uint32_t pending_ = END_OF_FILE;   // a character read ahead after a "\r"
    std::uint32_t heldUnit_ = END_OF_FILE;  // a UTF-16 unit read ahead after a lone high surrogate
};

}  // namespace engine
