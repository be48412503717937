#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by components of UI elements: a pointer went down over the element (the topmost
// one there that takes pointer events).
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

}  // namespace engine
