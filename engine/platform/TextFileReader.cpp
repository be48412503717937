/*
 * Decodes a file into UTF-8 lines. The constructor opens it and settles the encoding from its
 * first bytes, leaving the stream just after any byte-order mark. ReadLine then pulls characters
 * from NextCharacter, which builds the wider encodings from ReadUnit, and splits them at line
 * endings. Two one-item buffers, pending_ and heldUnit_, keep what was read too far, so the stream
 * never has to seek back while reading lines.
 */
#include "engine/platform/TextFileReader.h"

#include <array>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

constexpr std::uint32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Surrogates and values above 0x10FFFF have no UTF-8 form and become the replacement character.
// The rest take one to four bytes: 0x20AC gives E2 82 AC.
void AppendUtf8(std::string& text, std::uint32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        c = REPLACEMENT_CHARACTER;
    }
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (c >> 6)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (c >> 12)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (c >> 18)));
        text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

TextFileReader::TextFileReader(const std::filesystem::path& path) : path_(path) {
    std::error_code error;
    // Opening a folder can succeed on some platforms and fail only on reading. With the error
    // code, a missing path gives false here and is reported by the open below.
    if (std::filesystem::is_directory(path, error)) {
        throw std::runtime_error(path.string() + ": cannot open the file for reading (it is a folder)");
    }
    // Binary mode keeps the platform from translating line endings, which would break up UTF-16
    // and UTF-32 units.
    file_.open(path, std::ios::binary);
    if (!file_) {
        throw std::runtime_error(path.string() + ": cannot open the file for reading (" +
                                 std::strerror(errno) + ")");
    }
    encoding_ = DetectEncoding();
}

TextFileReader::Encoding TextFileReader::DetectEncoding() {
    std::array<unsigned char, 4> head{};
    file_.read(reinterpret_cast<char*>(head.data()), head.size());
    const auto got = static_cast<std::size_t>(file_.gcount());
    CheckReadError();
    // A file shorter than four bytes leaves the end and fail flags set, and the seek below would
    // then fail. The read error check has to come first, as clearing wipes that flag too.
    file_.clear();
    auto startsWith = [&](std::initializer_list<unsigned char> mark) {
        return got >= mark.size() && std::equal(mark.begin(), mark.end(), head.begin());
    };
    Encoding encoding = Encoding::Utf8;
    std::size_t markLength = 0;
    // Tested before UTF-16, because this mark begins with the UTF-16 little-endian mark FF FE.
    if (startsWith({0xFF, 0xFE, 0x00, 0x00})) {
        encoding = Encoding::Utf32LittleEndian;
        markLength = 4;
    } else if (startsWith({0x00, 0x00, 0xFE, 0xFF})) {
        encoding = Encoding::Utf32BigEndian;
        markLength = 4;
    } else if (startsWith({0xEF, 0xBB, 0xBF})) {
        markLength = 3;
    } else if (startsWith({0xFF, 0xFE})) {
        encoding = Encoding::Utf16LittleEndian;
        markLength = 2;
    } else if (startsWith({0xFE, 0xFF})) {
        encoding = Encoding::Utf16BigEndian;
        markLength = 2;
    }
    // Goes back to the start of the text; without a mark that is byte 0, so the bytes read for
    // detection are read again.
    file_.seekg(static_cast<std::streamoff>(markLength));
    return encoding;
}

void TextFileReader::CheckReadError() const {
    if (file_.bad()) {
        throw std::runtime_error(path_.string() + ": cannot read the file (" + std::strerror(errno) + ")");
    }
}

// Joins `bytes` bytes into one unit: 41 00 is 0x41 in little-endian order and 0x4100 in
// big-endian. On false, `unit` may hold a partial value.
bool TextFileReader::ReadUnit(int bytes, bool bigEndian, std::uint32_t& unit) {
    unit = 0;
    for (int i = 0; i < bytes; ++i) {
        const int c = file_.get();
        if (c == std::ifstream::traits_type::eof()) {
            CheckReadError();
            return false;  // a unit cut short at the end of the file is dropped
        }
        const auto byte = static_cast<std::uint32_t>(c);
        unit = bigEndian ? (unit << 8) | byte : unit | (byte << (8 * i));
    }
    return true;
}

std::uint32_t TextFileReader::NextCharacter() {
    std::uint32_t unit = 0;
    switch (encoding_) {
        case Encoding::Utf8: {
            const int c = file_.get();
            if (c == std::ifstream::traits_type::eof()) {
                CheckReadError();
                return END_OF_FILE;
            }
            return static_cast<std::uint32_t>(c);
        }
        case Encoding::Utf32LittleEndian:
        case Encoding::Utf32BigEndian:
            return ReadUnit(4, encoding_ == Encoding::Utf32BigEndian, unit) ? unit : END_OF_FILE;
        case Encoding::Utf16LittleEndian:
        case Encoding::Utf16BigEndian: {
            const bool bigEndian = encoding_ == Encoding::Utf16BigEndian;
            // A unit held back by the previous call comes before anything further in the stream.
            if (heldUnit_ != END_OF_FILE) {
                unit = std::exchange(heldUnit_, END_OF_FILE);
            } else if (!ReadUnit(2, bigEndian, unit)) {
                return END_OF_FILE;
            }
            if (unit < 0xD800 || unit > 0xDBFF) {
                return unit;  // a lone low surrogate becomes a replacement character when written
            }
            std::uint32_t low = 0;
            if (!ReadUnit(2, bigEndian, low)) {
                return REPLACEMENT_CHARACTER;
            }
            if (low < 0xDC00 || low > 0xDFFF) {
                heldUnit_ = low;  // not the pair's second half: a character of its own, read next
                return REPLACEMENT_CHARACTER;
            }
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
    }
    return END_OF_FILE;
}

bool TextFileReader::ReadLine(std::string& line) {
    line.clear();
    // The character read after a lone "\r" opens this line. It may itself be a line ending, which
    // makes the line empty.
    std::uint32_t c = pending_ != END_OF_FILE ? pending_ : NextCharacter();
    pending_ = END_OF_FILE;
    if (c == END_OF_FILE) {
        return false;
    }
    while (c != END_OF_FILE && c != '\n' && c != '\r') {
        if (encoding_ == Encoding::Utf8) {
            // Bytes are copied unchecked, so malformed UTF-8 reaches the caller as it is. Bytes of
            // multi-byte characters are all 0x80 or above and cannot be taken for a line ending.
            line.push_back(static_cast<char>(c));
        } else {
            AppendUtf8(line, c);
        }
        c = NextCharacter();
    }
    if (c == '\r') {
        // Only the next character tells "\r\n" from a lone "\r". At the end of the file pending_
        // simply stays empty, and the next call returns false.
        const std::uint32_t next = NextCharacter();
        if (next != '\n') {
            pending_ = next;
        }
    }
    return true;
}

}  // namespace engine
