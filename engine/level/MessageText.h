#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::level {

// Makes text from a level file fit into one short line of a message: names, keys, values and
// paths are cut to a readable length, and control characters and bytes that are not UTF-8 are
// written as escapes, so that no problem spills over lines or onto the terminal as raw bytes.
class MessageText {
public:
    // Names and paths longer than this many bytes are cut.
    static constexpr std::size_t MAX_NAME_BYTES = 80;
    // JSON values shown as found ("found \"cheap\"") are cut sooner: they only illustrate.
    static constexpr std::size_t MAX_VALUE_BYTES = 40;

    // `"text"`, escaped; a cut text ends in "..." instead of its closing quote.
    static std::string Quoted(std::string_view text);
    // The text, escaped, cut to at most `maxBytes` before a whole character, then "..." when cut.
    static std::string Cut(std::string_view text, std::size_t maxBytes);
    // Control characters as \n, \r, \t or \u00XX, bytes outside UTF-8 as \xXX; the rest as it is.
    static std::string Escaped(std::string_view text);
    // A JSON pointer with each of its keys cut like a name.
    static std::string Pointer(std::string_view pointer);
};

}  // namespace engine::level
