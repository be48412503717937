#pragma once

#include <string>
#include <utility>

#include "engine/ui/UiGraphic.h"

namespace engine {

// A line of text drawn centred in its rectangle.
class Text : public UiGraphic {
public:
    const std::string& Content() const { return content_; }
    void SetContent(std::string content) { content_ = std::move(content); }
    // Letter height in canvas units.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }

private:
    friend void RegisterUiComponents(types::TypeRegistry& registry);

    std::string content_;
    float fontSize_ = 40;
};

}  // namespace engine
