#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

// Level data may hold any number, so reads clamp as well.
float Image::FillAmount() const {
    return std::clamp(fillAmount_, 0.0f, 1.0f);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine
