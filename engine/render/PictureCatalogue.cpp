/*
 * Finds a picture's style by walking the entries in order, so the first of two sharing a name
 * wins.
 */
#include "engine/render/PictureCatalogue.h"

#include <algorithm>

namespace engine {

const PictureStyle* PictureCatalogue::Find(std::string_view name) const {
    const auto found = std::find_if(pictures.begin(), pictures.end(),
                                    [&](const PictureStyle& style) { return style.name == name; });
    // Points into `pictures`, so changing that vector can invalidate it.
    return found == pictures.end() ? nullptr : &*found;
}

}  // namespace engine
