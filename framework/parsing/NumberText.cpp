#include "framework/parsing/NumberText.h"

#include <array>
#include <charconv>

namespace framework {

std::string NumberText::Format(float value) {
    // Enough for the longest shortest form of a float, such as "-1.17549435e-38".
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string NumberText::Format(int value) {
    return std::to_string(value);
}

std::string NumberText::Format(bool value) {
    return value ? "True" : "False";
}

}  // namespace framework
