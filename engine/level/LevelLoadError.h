#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace engine::level {

// A level that cannot be used: every problem, one located line each. Nothing was changed.
class LevelLoadError : public std::runtime_error {
public:
    explicit LevelLoadError(std::vector<std::string> lines)
        : std::runtime_error(lines.empty() ? std::string("level error") : lines.front()),
          lines_(std::move(lines)) {}

    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace engine::level
