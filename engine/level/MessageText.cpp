/*
 * Escapes and shortens text for messages. The public methods all end up in AppendEscaped, which
 * takes one character at a time and asks SequenceLength whether its bytes are well-formed UTF-8;
 * AppendCut adds the length limit on top. Lengths count escaped bytes, so a control character uses
 * up more of a limit than the one byte it had.
 */
#include "engine/level/MessageText.h"

namespace engine::level {

namespace {

constexpr const char* HEX = "0123456789abcdef";
constexpr std::string_view ELLIPSIS = "...";

// Length of the well-formed UTF-8 sequence starting at `at`, or 0 when the byte there starts none.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they fall through to 0, as do
    // stray continuation bytes and leads above 0xF4.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would
        // pass U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        // Only the second byte has the narrowed range; later ones may be anything from 0x80 to
        // 0xBF.
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) {
            return 0;
        }
    }
    return length;
}

void AppendHex(std::string& out, const char* prefix, unsigned char byte) {
    out.append(prefix).append(1, HEX[byte >> 4]).append(1, HEX[byte & 0xf]);
}

// Appends the escaped form of the character at `at`; returns how many bytes it took.
std::size_t AppendEscaped(std::string& out, std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const std::size_t length = SequenceLength(text, at);
    if (length == 0) {
        AppendHex(out, "\\x", byte);
        // Steps over a single byte, so a valid character right after a broken one is still
        // recognised.
        return 1;
    }
    if (length > 1) {
        out.append(text.substr(at, length));
    } else if (byte == '\n') {
        out += "\\n";
    } else if (byte == '\r') {
        out += "\\r";
    } else if (byte == '\t') {
        out += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
        AppendHex(out, "\\u00", byte);
    } else {
        out += static_cast<char>(byte);
    }
    return length;
}

// Appends `text` escaped, up to `maxBytes` of it before a whole character, then "..." when that
// was not all; returns whether it was cut.
bool AppendCut(std::string& out, std::string_view text, std::size_t maxBytes) {
    const std::size_t start = out.size();
    std::string character;
    for (std::size_t at = 0; at < text.size();) {
        character.clear();
        const std::size_t taken = AppendEscaped(character, text, at);
        // The dots come on top of the limit: "abcdef" with maxBytes 4 gives "abcd...". Testing
        // before appending keeps an escape or a multi-byte character from being split.
        if (out.size() - start + character.size() > maxBytes) {
            out += ELLIPSIS;
            return true;
        }
        out += character;
        at += taken;
    }
    return false;
}

}  // namespace

std::string MessageText::Quoted(std::string_view text) {
    std::string quoted = "\"";
    if (!AppendCut(quoted, text, MAX_NAME_BYTES)) {
        quoted += '"';
    }
    return quoted;
}

std::string MessageText::Cut(std::string_view text, std::size_t maxBytes) {
    std::string out;
    AppendCut(out, text, maxBytes);
    return out;
}

std::string MessageText::Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        at += AppendEscaped(out, text, at);
    }
    return out;
}

std::string MessageText::Pointer(std::string_view pointer) {
    std::string out;
    std::size_t start = 0;
    while (start < pointer.size()) {
        // Searches past the slash at `start`, so "/scene/0" is taken as "/scene" and then "/0".
        const std::size_t slash = pointer.find('/', start + 1);
        const std::size_t end = slash == std::string_view::npos ? pointer.size() : slash;
        out += Cut(pointer.substr(start, end - start), MAX_NAME_BYTES + 1);  // the slash and the key
        start = end;
    }
    return out;
}

}  // namespace engine::level
