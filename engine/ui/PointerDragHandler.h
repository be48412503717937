#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by components of UI elements: the pointer that went down over the element moved,
// wherever it is now.
class PointerDragHandler {
public:
    virtual ~PointerDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

}  // namespace engine
