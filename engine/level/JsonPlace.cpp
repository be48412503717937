/*
 * Writes a place as a JSON pointer by recursing to the outermost parent first, so keys land in one
 * string from the document inwards.
 */
#include "engine/level/JsonPlace.h"

#include "engine/level/JsonPointer.h"

namespace engine::level {

std::string JsonPlace::Pointer() const {
    std::string pointer;
    AppendTo(pointer);
    return pointer;
}

void JsonPlace::AppendTo(std::string& pointer) const {
    if (parent_ == nullptr) {
        // Already a written pointer, so escaping it again would corrupt its slashes.
        pointer.append(key_);
        return;
    }
    parent_->AppendTo(pointer);
    if (isIndex_) {
        pointer.append(1, '/').append(std::to_string(index_));
    } else {
        JsonPointer::AppendTo(pointer, key_);
    }
}

}  // namespace engine::level
