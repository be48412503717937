#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::level {

// Where a value being read sits in the level file: the place of its parent and the key or index
// that leads from there. Cheap enough to make for every value read; spelled out as a JSON pointer
// only when a message names it. A place refers to its parent and to its key, so it lives no
// longer than the call that reads the value (keep Pointer() to hold on to it).
class JsonPlace {
public:
    // A place whose pointer is already written out ("" for the document itself).
    explicit JsonPlace(std::string_view pointer) : key_(pointer) {}
    JsonPlace(const JsonPlace& parent, std::string_view key) : parent_(&parent), key_(key) {}
    JsonPlace(const JsonPlace& parent, std::size_t index) : parent_(&parent), index_(index), isIndex_(true) {}

    JsonPlace(const JsonPlace&) = delete;
    JsonPlace& operator=(const JsonPlace&) = delete;

    std::string Pointer() const;

private:
    void AppendTo(std::string& pointer) const;

    const JsonPlace* parent_ = nullptr;
    std::string_view key_;  // the written pointer when there is no parent
    std::size_t index_ = 0;
    bool isIndex_ = false;
};

}  // namespace engine::level
