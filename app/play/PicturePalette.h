#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace app {

// The colour a canvas picture is drawn in before its image's colour tints it: the window draws
// pictures as flat rectangles. The default station's pictures have colours of their own; any other
// name gets a steady colour of its own from its letters. No picture is plain white.
engine::Color PictureColour(std::string_view picture);

}  // namespace app
