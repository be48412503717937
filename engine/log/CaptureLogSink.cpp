/*
 * Texts and Errors return copies in the order the lines were written, so their results stay valid
 * after a later Clear.
 */
#include "engine/log/CaptureLogSink.h"

#include <algorithm>

namespace engine {

std::vector<std::string> CaptureLogSink::Texts() const {
    std::vector<std::string> texts;
    for (const Line& line : lines_) {
        texts.push_back(line.text);
    }
    return texts;
}

std::vector<std::string> CaptureLogSink::Errors() const {
    std::vector<std::string> errors;
    for (const Line& line : lines_) {
        if (line.level == LogLevel::Error) {
            errors.push_back(line.text);
        }
    }
    return errors;
}

// Compares whole lines: with "door opened" captured, asking for "door" gives false.
bool CaptureLogSink::Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) { return line.text == text; });
}

}  // namespace engine
