#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by components of UI elements: the pointer that went down over the element was
// released, wherever it is now.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

}  // namespace engine
