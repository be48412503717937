#pragma once

#include <string>
#include <utility>

#include "engine/render/FlatShape.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

// A picture drawn over its rectangle, filled from the left up to fillAmount (0 to 1). A picture is
// named by its entry in the level's PictureCatalogue; an empty name draws the image's own shape in
// its colour: a rectangle, a rounded rectangle (corners of `cornerRadius` canvas units), the circle
// inside the rectangle, or a ring `ringWidth` canvas units wide along that circle.
class Image : public UiGraphic {
public:
    const std::string& Picture() const { return picture_; }
    void SetPicture(std::string picture) { picture_ = std::move(picture); }
    void ClearPicture() { picture_.clear(); }
    float FillAmount() const;
    // Kept within [0, 1].
    void SetFillAmount(float amount);
    FlatShape Shape() const { return shape_; }
    float CornerRadius() const { return cornerRadius_; }
    float RingWidth() const { return ringWidth_; }

private:
    friend void RegisterUiComponents(types::TypeRegistry& registry);

    std::string picture_;
    float fillAmount_ = 1;
    FlatShape shape_ = FlatShape::Rectangle;
    float cornerRadius_ = 0;
    float ringWidth_ = 10;
};

}  // namespace engine
