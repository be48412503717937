/*
 * Extends a pointer by one step, either a key, escaped character by character, or an index; the
 * Append forms return a new string, while AppendTo grows the caller's string in place.
 */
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
        result.append(pointer);
        AppendTo(result, key);
        return result;
    }
    // Adds "/key" to `pointer`, escaping the key.
    static void AppendTo(std::string& pointer, std::string_view key) {
        pointer += '/';
        for (const char c : key) {
            // One pass over the key, so the '~' of an escape is not itself escaped again: the key
            // "a/b~c" is added as "/a~1b~0c".
            if (c == '~') {
                pointer += "~0";
            } else if (c == '/') {
                pointer += "~1";
            } else {
                pointer += c;
            }
        }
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
