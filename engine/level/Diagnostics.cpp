#include "engine/level/Diagnostics.h"

#include "engine/level/MessageText.h"

namespace engine::level {

// Names and keys from the file may hold control characters or stray bytes; escaped, each problem
// stays one line of valid text.

void Diagnostics::Add(const std::string& pointer, const std::string& message) {
    if (pointer.empty()) {
        AddForFile(message);  // the whole document
        return;
    }
    lines_.push_back(MessageText::Escaped(fileName_ + ":" + MessageText::Pointer(pointer) + ": " + message));
}

void Diagnostics::AddAtPosition(std::size_t line, std::size_t column, const std::string& message) {
    lines_.push_back(MessageText::Escaped(fileName_ + ":" + std::to_string(line) + ":" +
                                          std::to_string(column) + ": " + message));
}

void Diagnostics::AddForFile(const std::string& message) {
    lines_.push_back(MessageText::Escaped(fileName_ + ": " + message));
}

}  // namespace engine::level
