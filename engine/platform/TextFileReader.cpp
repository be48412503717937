#include "engine/platform/TextFileReader.h"

#include <cstring>
#include <stdexcept>

namespace engine {

TextFileReader::TextFileReader(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        throw std::runtime_error(path.string() + ": cannot open the file for reading (it is a folder)");
    }
    file_.open(path, std::ios::binary);
    if (!file_) {
        throw std::runtime_error(path.string() + ": cannot open the file for reading (" + std::strerror(errno) + ")");
    }
}

bool TextFileReader::ReadLine(std::string& line) {
    line.clear();
    using Traits = std::ifstream::traits_type;
    int c = file_.get();
    if (c == Traits::eof()) {
        return false;
    }
    while (c != Traits::eof() && c != '\n' && c != '\r') {
        line.push_back(static_cast<char>(c));
        c = file_.get();
    }
    if (c == '\r' && file_.peek() == '\n') {
        file_.get();
    }
    return true;
}

}  // namespace engine
