#include "engine/level/Diagnostics.h"

namespace engine::level {

namespace {

// Names and keys from the file may hold control characters; escaped, each problem stays one line.
std::string OneLine(const std::string& text) {
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\t') {
            line += "\\t";
        } else if (const auto byte = static_cast<unsigned char>(c); byte < 0x20 || byte == 0x7f) {
            constexpr const char* HEX = "0123456789abcdef";
            line.append("\\u00").append(1, HEX[byte >> 4]).append(1, HEX[byte & 0xf]);
        } else {
            line += c;
        }
    }
    return line;
}

}  // namespace

void Diagnostics::Add(const std::string& pointer, const std::string& message) {
    if (pointer.empty()) {
        AddForFile(message);  // the whole document
        return;
    }
    lines_.push_back(OneLine(fileName_ + ":" + pointer + ": " + message));
}

void Diagnostics::AddAtPosition(std::size_t line, std::size_t column, const std::string& message) {
    lines_.push_back(
        OneLine(fileName_ + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message));
}

void Diagnostics::AddForFile(const std::string& message) {
    lines_.push_back(OneLine(fileName_ + ": " + message));
}

}  // namespace engine::level
