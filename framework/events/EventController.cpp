/*
 * Keeps one listener list per event type on the single bus instance and hands each trigger's
 * payload to the matching list. The static methods look the instance up on every call.
 */
#include "framework/events/EventController.h"

namespace framework {

void EventController::AddListener(ObservedEventType observedEventType, const GameEventHandler& callback) {
    if (EventController* bus = Instance()) {
        // Indexing creates the list on the first subscription to a type.
        bus->listeners[observedEventType].Subscribe(callback);
    }
}

void EventController::RemoveListener(ObservedEventType observedEventType, const GameEventHandler& callback) {
    EventController* bus = Instance();
    if (bus == nullptr) {
        return;
    }
    // Uses find rather than indexing, so removing from an unknown type adds no empty list.
    if (const auto entry = bus->listeners.find(observedEventType); entry != bus->listeners.end()) {
        entry->second.Unsubscribe(callback);
    }
}

void EventController::TriggerEvent(ObservedEventType observedEventType, const std::any& param) {
    EventController* bus = Instance();
    if (bus == nullptr) {
        return;
    }
    // The event walks the list it held when the call began, so listeners may change it meanwhile.
    if (const auto entry = bus->listeners.find(observedEventType); entry != bus->listeners.end()) {
        entry->second.Invoke(param);
    }
}

}  // namespace framework
