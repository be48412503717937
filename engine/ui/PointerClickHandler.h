#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by components of UI elements: the pointer that went down over the element was
// released over it again (told after the up).
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

}  // namespace engine
