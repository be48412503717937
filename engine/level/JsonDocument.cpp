#include "engine/level/JsonDocument.h"

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/level/Diagnostics.h"
#include "engine/level/JsonPointer.h"
#include "engine/level/MessageText.h"

namespace engine::level {

namespace {

// Far deeper than any level needs, shallow enough that nothing walking the values runs out of stack.
constexpr std::size_t MAX_NESTING = 256;
// Objects with more keys than this find a repeated key through a hash index instead of by comparing.
constexpr std::size_t KEYS_COMPARED_DIRECTLY = 16;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

using Object = Json::object_t;
using Array = Json::array_t;
// The keys and values of an object being read. Its keys are not const, so that growing the list
// moves the values read so far instead of copying them whole, as the library's own objects must.
using Members = std::vector<std::pair<std::string, Json>>;

// The keys of one object by their place in it, for objects too large to compare key by key.
class KeyIndex {
public:
    explicit KeyIndex(const Members& members)
        : indices_(members.size() * 2, Hash{&members}, Equal{&members}) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            indices_.insert(i);
        }
    }
    // Whether the key at `index` (the last one added) was new.
    bool Insert(std::size_t index) { return indices_.insert(index).second; }

private:
    struct Hash {
        const Members* members;
        std::size_t operator()(std::size_t i) const { return std::hash<std::string>()((*members)[i].first); }
    };
    struct Equal {
        const Members* members;
        bool operator()(std::size_t a, std::size_t b) const {
            return (*members)[a].first == (*members)[b].first;
        }
    };
    std::unordered_set<std::size_t, Hash, Equal> indices_;
};

// Builds the document from the parser's events as the JSON library would, with two differences:
// each object is gathered in a list of its own and handed over whole when it ends (the library
// searches the object for every key it adds, and copies every value in it each time it grows), and
// every key that appears twice in one object is reported with its place (the first one is kept).
class DocumentBuilder {
public:
    // Room for the deepest nesting at once: a key index points at its frame's list, which must stay put.
    explicit DocumentBuilder(Diagnostics& diagnostics) : diagnostics_(diagnostics) {
        frames_.reserve(MAX_NESTING);
    }

    Json& Document() { return document_; }
    bool Failed() const { return failed_; }

    bool null() { return Add(nullptr) != nullptr; }
    bool boolean(bool value) { return Add(value) != nullptr; }
    bool number_integer(Json::number_integer_t value) { return Add(value) != nullptr; }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value) != nullptr; }
    bool number_float(Json::number_float_t value, const std::string&) { return Add(value) != nullptr; }
    // Copied, not moved: the parser keeps its buffer for the next text.
    bool string(std::string& value) { return Add(value) != nullptr; }
    bool binary(Json::binary_t& value) { return Add(std::move(value)) != nullptr; }

    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_array() {
        --depth_;
        return true;
    }
    bool end_object() {
        Frame& frame = frames_[depth_ - 1];
        Object& object = *frame.value->get_ptr<Object*>();
        object.reserve(frame.members.size() - frame.repeated.size());
        auto repeated = frame.repeated.begin();
        for (std::size_t i = 0; i < frame.members.size(); ++i) {
            if (repeated != frame.repeated.end() && *repeated == i) {
                ++repeated;
                continue;
            }
            object.emplace_back(std::move(frame.members[i].first), std::move(frame.members[i].second));
        }
        frame.members.clear();  // keeps its room for the next object this deep
        frame.repeated.clear();
        frame.index.reset();
        --depth_;
        return true;
    }

    bool key(std::string& key) {
        Frame& frame = frames_[depth_ - 1];
        Members& members = frame.members;
        bool repeated = false;
        if (frame.index == nullptr && members.size() < KEYS_COMPARED_DIRECTLY) {
            for (const auto& [existing, unused] : members) {
                repeated = repeated || existing == key;
            }
            members.emplace_back(key, nullptr);
        } else {
            if (frame.index == nullptr) {
                frame.index = std::make_unique<KeyIndex>(members);
            }
            members.emplace_back(key, nullptr);
            repeated = !frame.index->Insert(members.size() - 1);
        }
        if (repeated) {
            frame.repeated.push_back(members.size() - 1);
            diagnostics_.Add(Pointer(depth_), RepeatedMessage(key));
        }
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t position, const std::string&, const Exception& error) {
        failed_ = true;
        errorPosition_ = position;
        errorMessage_ = error.what();
        numberTooLarge_ = std::is_same_v<Exception, Json::out_of_range>;
        return false;
    }

    // Set once parse_error was called.
    std::size_t ErrorPosition() const { return errorPosition_; }
    const std::string& ErrorMessage() const { return errorMessage_; }
    bool NumberTooLarge() const { return numberTooLarge_; }
    bool TooDeep() const { return tooDeep_; }

    // Pointer of the value being read.
    std::string CurrentPointer() const { return Pointer(depth_); }

private:
    // An open object or list. Frames stay when they close, so that their lists keep their room.
    struct Frame {
        Json* value = nullptr;
        Members members;                    // of an object
        std::unique_ptr<KeyIndex> index;    // of a large object
        std::vector<std::size_t> repeated;  // places of keys seen before in this object
    };

    template <class Value>
    Json* Add(Value&& value) {
        if (depth_ == 0) {
            document_ = Json(std::forward<Value>(value));
            return &document_;
        }
        Frame& parent = frames_[depth_ - 1];
        if (parent.value->is_array()) {
            Array& array = *parent.value->get_ptr<Array*>();
            array.emplace_back(std::forward<Value>(value));
            return &array.back();
        }
        Json& slot = parent.members.back().second;
        slot = Json(std::forward<Value>(value));
        return &slot;
    }

    bool Open(Json::value_t type) {
        if (depth_ == MAX_NESTING) {
            failed_ = true;
            tooDeep_ = true;
            return false;
        }
        Json* value = Add(type);
        if (depth_ == frames_.size()) {
            frames_.emplace_back();
        }
        frames_[depth_++].value = value;
        return true;
    }

    // Pointer through the first `depth` open objects and lists, to their last key or element.
    std::string Pointer(std::size_t depth) const {
        std::string pointer;
        for (std::size_t i = 0; i < depth; ++i) {
            const Frame& frame = frames_[i];
            if (frame.value->is_object()) {
                if (frame.members.empty()) {
                    break;  // no key read yet
                }
                pointer = JsonPointer::Append(pointer, frame.members.back().first);
            } else {
                // The element being read, which is added once it is read unless it is a list or an object.
                const std::size_t size = frame.value->get_ptr<const Array*>()->size();
                pointer = JsonPointer::Append(pointer, i + 1 < depth && size > 0 ? size - 1 : size);
            }
        }
        return pointer;
    }

    std::string RepeatedMessage(const std::string& key) const {
        if (depth_ == 2 && frames_[0].value->is_object()) {
            const std::string& section = frames_[0].members.back().first;
            if (section == "templates") {
                return "template " + MessageText::Quoted(key) + " is defined twice";
            }
            if (section == "assets") {
                return "asset " + MessageText::Quoted(key) + " is defined twice";
            }
        }
        return "key " + MessageText::Quoted(key) + " appears twice";
    }

    Diagnostics& diagnostics_;
    Json document_;
    std::vector<Frame> frames_;
    std::size_t depth_ = 0;
    bool failed_ = false;
    bool tooDeep_ = false;
    bool numberTooLarge_ = false;
    std::size_t errorPosition_ = 0;
    std::string errorMessage_;
};

// The library's message without its own prefix and position, and with the text it last read
// (which may be long, or hold bytes that are not UTF-8) cut and escaped.
std::string Reason(const std::string& what) {
    const std::size_t column = what.find("column ");
    const std::size_t start = column == std::string::npos ? std::string::npos : what.find(": ", column);
    std::string reason = start == std::string::npos ? what : what.substr(start + 2);
    static constexpr std::string_view LAST_READ = "; last read: '";
    const std::size_t token = reason.find(LAST_READ);
    if (token == std::string::npos) {
        return reason;
    }
    const std::size_t tokenStart = token + LAST_READ.size();
    const std::size_t expected = reason.rfind("'; expected ");
    const std::size_t tokenEnd =
        expected != std::string::npos && expected >= tokenStart ? expected : reason.size() - 1;
    return reason.substr(0, tokenStart) +
           MessageText::Cut(std::string_view(reason).substr(tokenStart, tokenEnd - tokenStart),
                            MessageText::MAX_VALUE_BYTES) +
           reason.substr(tokenEnd);
}

// The library's message without its "[json.exception...] " prefix.
std::string Message(const std::string& what) {
    const std::size_t end = what.find("] ");
    return end == std::string::npos ? what : what.substr(end + 2);
}

// Line and column of the character at byte `end`, counting characters (not bytes) from after a
// byte-order mark.
std::pair<std::size_t, std::size_t> Position(std::string_view text, std::size_t end) {
    std::size_t at = text.substr(0, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK ? BYTE_ORDER_MARK.size() : 0;
    std::size_t line = 1;
    std::size_t column = 1;
    for (; at < end; ++at) {
        if (text[at] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            ++column;  // the continuing bytes of a character add nothing
        }
    }
    return {line, column};
}

// The length of the UTF-8 character that starts at `at`, or 0 when none does there.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

// The first byte that no JSON text holds: a control character other than tab, line feed and carriage
// return (a NUL among them, which the JSON library takes for the end of the text), or a byte that starts
// no UTF-8 character. None for a text.
std::optional<std::size_t> FirstBinaryByte(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t length = CharacterLength(text, at);
        if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F || length == 0) {
            return at;
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Json> JsonDocument::Parse(std::string_view text, Diagnostics& diagnostics) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        diagnostics.AddForFile(
            "the file is empty; a level is a JSON object with \"format\", \"version\" and \"scene\"");
        return std::nullopt;
    }
    if (const std::optional<std::size_t> binary = FirstBinaryByte(text)) {
        const auto [line, column] = Position(text, *binary);
        diagnostics.AddAtPosition(
            line, column, "binary data at byte " + std::to_string(*binary) + "; a level is a JSON text file");
        return std::nullopt;
    }
    DocumentBuilder builder(diagnostics);
    Json::sax_parse(text.begin(), text.end(), &builder);
    if (!builder.Failed()) {
        return std::move(builder.Document());
    }
    if (builder.TooDeep()) {
        diagnostics.Add(builder.CurrentPointer(),
                        "values nested more than " + std::to_string(MAX_NESTING) + " deep");
    } else if (builder.NumberTooLarge()) {
        // A number too large for a double ("1e400"), named at the place it was read.
        diagnostics.Add(builder.CurrentPointer(), Message(builder.ErrorMessage()));
    } else {
        // Count lines and columns ourselves from the byte where parsing stopped.
        const std::size_t end =
            std::min(text.size(), builder.ErrorPosition() == 0 ? 0 : builder.ErrorPosition() - 1);
        const auto [line, column] = Position(text, end);
        if (builder.ErrorMessage().find("expected end of input") != std::string::npos) {
            diagnostics.AddAtPosition(line, column,
                                      "more after the level's JSON document, from byte " +
                                          std::to_string(end) + "; a level file holds one JSON object");
        } else {
            diagnostics.AddAtPosition(line, column, "malformed JSON: " + Reason(builder.ErrorMessage()));
        }
    }
    return std::nullopt;
}

}  // namespace engine::level
