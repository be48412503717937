#pragma once

#include "engine/callback/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerClickHandler.h"

namespace engine {

namespace types {
class TypeRegistry;
}

// Raises OnClick when a pointer that went down on the button is released on it, while the button
// is interactable (its own flag, and no group above forbids it).
class Button : public Component, public PointerClickHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable now: its flag, enabled on an active object, and allowed by the groups above it.
    bool IsInteractable() const;

    Event<>& OnClick() { return onClick_; }

    void OnPointerClick(const PointerEventData& event) override;

private:
    friend void RegisterUiComponents(types::TypeRegistry& registry);

    bool interactable_ = true;
    Event<> onClick_;
};

}  // namespace engine
