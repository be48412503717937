#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::level {

// Builds JSON pointers (RFC 6901) to the places that messages name.
class JsonPointer {
public:
    static std::string Append(const std::string& pointer, std::string_view key) {
        std::string result;
        result.reserve(pointer.size() + 1 + key.size());
        result.append(pointer).append(1, '/');
        for (const char c : key) {
            if (c == '~') {
                result += "~0";
            } else if (c == '/') {
                result += "~1";
            } else {
                result += c;
            }
        }
        return result;
    }
    static std::string Append(const std::string& pointer, std::size_t index) {
        const std::string number = std::to_string(index);
        std::string result;
        result.reserve(pointer.size() + 1 + number.size());
        result.append(pointer).append(1, '/').append(number);
        return result;
    }
};

}  // namespace engine::level
