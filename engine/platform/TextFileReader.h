#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {

// Reads a text file line by line. A line ends at "\n", "\r\n" or a lone "\r"; the ending is not
// part of the line, and a last line without an ending still counts.
class TextFileReader {
public:
    // Throws std::runtime_error naming the file when it cannot be opened.
    explicit TextFileReader(const std::filesystem::path& path);
    bool ReadLine(std::string& line);

private:
    std::ifstream file_;
};

}  // namespace engine
