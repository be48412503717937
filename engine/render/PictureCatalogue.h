#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/FlatShape.h"
#include "engine/scene/Component.h"

namespace engine {

// How the window draws one named picture: a glyph of the icon font, tinted, on a background shape,
// with an optional small badge (a second glyph on a circle) in the bottom-right corner. Sizes are
// fractions of the smaller side of the rectangle the picture fills, so one style serves every size.
struct PictureStyle {
    std::string name;
    // The icon font's name for the glyph ("tire_repair"); empty draws the background alone.
    std::string glyph;
    Color glyphColor{1, 1, 1, 1};
    float glyphScale = 0.7f;
    FlatShape background = FlatShape::Rectangle;
    // A clear background draws nothing behind the glyph.
    Color backgroundColor{0, 0, 0, 0};
    float cornerRadius = 0.25f;
    float ringWidth = 0.12f;
    std::string badge;
    Color badgeColor{1, 1, 1, 1};
    Color badgeBackgroundColor{0, 0, 0, 1};
};

// The pictures a level's images and shapes name, kept as level data beside the scene that uses
// them. Images and shapes name a picture; the window looks its style up here.
class PictureCatalogue : public Component {
public:
    std::vector<PictureStyle> pictures;

    // The style of a picture, or none when the catalogue has no entry of that name.
    const PictureStyle* Find(std::string_view name) const;
};

}  // namespace engine
