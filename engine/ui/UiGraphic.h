#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

namespace types {
class TypeRegistry;
}

// Something drawn in a UiRect of a canvas: an image or a text. Its colour tints it (alpha fades
// it, times the alpha of the groups above it); with raycastTarget on it catches the pointer.
class UiGraphic : public Component {
public:
    engine::Color Color() const { return color_; }
    void SetColor(const engine::Color& color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool catchesPointer) { raycastTarget_ = catchesPointer; }

private:
    friend void RegisterUiComponents(types::TypeRegistry& registry);

    engine::Color color_;
    bool raycastTarget_ = true;
};

}  // namespace engine
