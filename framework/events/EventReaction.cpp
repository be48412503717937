#include "framework/events/EventReaction.h"

#include "engine/scene/SceneObject.h"
#include "framework/events/EventController.h"

namespace framework {

// Like every listener of the bus it stays subscribed; once it is destroyed the bus skips it.
void EventReaction::OnCreate() {
    EventController::AddListener(observedEvent.type,
                                 GameEventHandler::Of<&EventReaction::OnEventRaised>(this));
}

void EventReaction::OnEventRaised(const std::any& payload) {
    if (IsEnabled() && Object().IsActiveInScene() && observedEvent.Matches(payload)) {
        reactions.Invoke();
    }
}

}  // namespace framework
