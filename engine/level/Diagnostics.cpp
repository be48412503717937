#include "engine/level/Diagnostics.h"

namespace engine::level {

void Diagnostics::Add(const std::string& pointer, const std::string& message) {
    if (pointer.empty()) {
        AddForFile(message);  // the whole document
        return;
    }
    lines_.push_back(fileName_ + ":" + pointer + ": " + message);
}

void Diagnostics::AddAtPosition(std::size_t line, std::size_t column, const std::string& message) {
    lines_.push_back(fileName_ + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message);
}

void Diagnostics::AddForFile(const std::string& message) {
    lines_.push_back(fileName_ + ": " + message);
}

}  // namespace engine::level
