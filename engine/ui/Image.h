#pragma once

#include <string>
#include <utility>

#include "engine/ui/UiGraphic.h"

namespace engine {

// A picture drawn over its rectangle, filled from the left up to fillAmount (0 to 1).
// An empty picture name draws a plain rectangle of the colour.
class Image : public UiGraphic {
public:
    const std::string& Picture() const { return picture_; }
    void SetPicture(std::string picture) { picture_ = std::move(picture); }
    void ClearPicture() { picture_.clear(); }
    float FillAmount() const;
    // Kept within [0, 1].
    void SetFillAmount(float amount);

private:
    friend void RegisterUiComponents(types::TypeRegistry& registry);

    std::string picture_;
    float fillAmount_ = 1;
};

}  // namespace engine
