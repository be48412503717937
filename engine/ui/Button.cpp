/*
 * Turns a pointer click into onClick_, asking IsInteractable afresh each time, so changes to the
 * flag or groups count at once.
 */
#include "engine/ui/Button.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiGroup.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && UiGroup::InteractionAllowed(Object());
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) {
        onClick_.Invoke();
    }
}

}  // namespace engine
