#include "engine/level/JsonDocument.h"

#include <set>
#include <string>
#include <vector>

#include "engine/level/Diagnostics.h"
#include "engine/level/JsonPointer.h"

namespace engine::level {

namespace {

// Far deeper than any level needs, shallow enough that nothing walking the values runs out of stack.
constexpr std::size_t MAX_NESTING = 256;

// Thrown from the parser's callback to stop at a value nested too deep.
struct TooDeep {};

// Follows the parser's events to know the pointer of every key.
class DuplicateKeyFinder {
public:
    explicit DuplicateKeyFinder(Diagnostics& diagnostics) : diagnostics_(diagnostics) {}

    bool OnEvent(Json::parse_event_t event, const Json& parsed) {
        using Event = Json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                if (frames_.size() == MAX_NESTING) {
                    throw TooDeep{};
                }
                frames_.push_back({event == Event::object_start, {}, {}, 0});
                break;
            case Event::key: {
                Frame& frame = frames_.back();
                frame.key = parsed.get<std::string>();
                if (!frame.keys.insert(frame.key).second) {
                    diagnostics_.Add(JsonPointer::Append(ParentPointer(), frame.key),
                                     DuplicateMessage(frame.key));
                }
                break;
            }
            case Event::object_end:
            case Event::array_end:
                frames_.pop_back();
                EndElement();
                break;
            case Event::value:
                EndElement();
                break;
        }
        return true;
    }

    // Pointer of the value being read.
    std::string CurrentPointer() const { return Pointer(frames_.size()); }

private:
    struct Frame {
        bool isObject;
        std::set<std::string> keys;
        std::string key;
        std::size_t index;
    };

    void EndElement() {
        if (!frames_.empty() && !frames_.back().isObject) {
            ++frames_.back().index;
        }
    }

    // Pointer of the object holding the current key.
    std::string ParentPointer() const { return Pointer(frames_.size() - 1); }

    // Pointer through the first `depth` open objects and lists.
    std::string Pointer(std::size_t depth) const {
        std::string pointer;
        for (std::size_t i = 0; i < depth; ++i) {
            pointer = frames_[i].isObject ? JsonPointer::Append(pointer, frames_[i].key)
                                          : JsonPointer::Append(pointer, frames_[i].index);
        }
        return pointer;
    }

    std::string DuplicateMessage(const std::string& key) const {
        if (frames_.size() == 2 && frames_[0].isObject) {
            if (frames_[0].key == "templates") {
                return "template \"" + key + "\" is defined twice";
            }
            if (frames_[0].key == "assets") {
                return "asset \"" + key + "\" is defined twice";
            }
        }
        return "key \"" + key + "\" appears twice";
    }

    Diagnostics& diagnostics_;
    std::vector<Frame> frames_;
};

// The library's message without its own prefix and position.
std::string Reason(const std::string& what) {
    const std::size_t column = what.find("column ");
    const std::size_t start = column == std::string::npos ? std::string::npos : what.find(": ", column);
    return start == std::string::npos ? what : what.substr(start + 2);
}

// The library's message without its "[json.exception...] " prefix.
std::string Message(const std::string& what) {
    const std::size_t end = what.find("] ");
    return end == std::string::npos ? what : what.substr(end + 2);
}

}  // namespace

std::optional<Json> JsonDocument::Parse(std::string_view text, Diagnostics& diagnostics) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        diagnostics.AddForFile(
            "the file is empty; a level is a JSON object with \"format\", \"version\" and \"scene\"");
        return std::nullopt;
    }
    DuplicateKeyFinder finder(diagnostics);
    try {
        return Json::parse(text, [&finder](int, Json::parse_event_t event, Json& parsed) {
            return finder.OnEvent(event, parsed);
        });
    } catch (const Json::parse_error& error) {
        // Count lines and columns ourselves from the byte where parsing stopped.
        const std::size_t end = std::min(text.size(), error.byte == 0 ? 0 : error.byte - 1);
        std::size_t line = 1;
        std::size_t column = 1;
        for (std::size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        diagnostics.AddAtPosition(line, column, "malformed JSON: " + Reason(error.what()));
        return std::nullopt;
    } catch (const Json::out_of_range& error) {
        // A number too large for a double ("1e400"), named at the place it was read.
        diagnostics.Add(finder.CurrentPointer(), Message(error.what()));
        return std::nullopt;
    } catch (const TooDeep&) {
        diagnostics.Add(finder.CurrentPointer(),
                        "values nested more than " + std::to_string(MAX_NESTING) + " deep");
        return std::nullopt;
    }
}

}  // namespace engine::level
