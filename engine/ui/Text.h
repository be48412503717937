#pragma once

#include <string>
#include <utility>

#include "engine/math/Vec.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

// A line of text drawn centred in its rectangle. So that it reads on any background it can have an
// outline (`outlineWidth` canvas units round every letter) and a shadow (a copy moved by
// `shadowOffset` canvas units, drawn first).
class Text : public UiGraphic {
public:
    const std::string& Content() const { return content_; }
    void SetContent(std::string content) { content_ = std::move(content); }
    // Letter height in canvas units.
    float FontSize() const { return fontSize_; }
    float OutlineWidth() const { return outlineWidth_; }
    engine::Color OutlineColor() const { return outlineColor_; }
    Vec2 ShadowOffset() const { return shadowOffset_; }
    engine::Color ShadowColor() const { return shadowColor_; }
    bool HasShadow() const { return shadowColor_.a > 0 && (shadowOffset_.x != 0 || shadowOffset_.y != 0); }

private:
    friend void RegisterUiComponents(types::TypeRegistry& registry);

    std::string content_;
    float fontSize_ = 40;
    float outlineWidth_ = 0;
    engine::Color outlineColor_{0, 0, 0, 1};
    Vec2 shadowOffset_{0, 0};
    engine::Color shadowColor_{0, 0, 0, 0};
};

}  // namespace engine
