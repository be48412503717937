#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine::level {

// The problems found in one level file, each one line "FILE:JSON_POINTER: message" (or
// "FILE:LINE:COLUMN: message" for malformed JSON, "FILE: message" for the file as a whole).
class Diagnostics {
public:
    explicit Diagnostics(std::string fileName) : fileName_(std::move(fileName)) {}

    void Add(const std::string& pointer, const std::string& message);
    void AddAtPosition(std::size_t line, std::size_t column, const std::string& message);
    void AddForFile(const std::string& message);

    bool Empty() const { return lines_.empty(); }
    std::size_t Count() const { return lines_.size(); }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::string fileName_;
    std::vector<std::string> lines_;
};

}  // namespace engine::level
