#pragma once

#include <any>
#include <map>

#include "framework/core/Singleton.h"
#include "framework/events/GameEventHandler.h"
#include "framework/events/ObservedEventType.h"

namespace framework {

// The game's publish/subscribe bus. Delivery is synchronous and in subscription order; a listener
// added or removed during a delivery takes part from the next trigger on. While the bus is gone
// (at shutdown) every operation does nothing.
class EventController : public Singleton<EventController> {
public:
    // Appends; a callback added twice is called twice.
    static void AddListener(ObservedEventType observedEventType, const GameEventHandler& callback);
    // Removes the last occurrence of the callback, if any.
    static void RemoveListener(ObservedEventType observedEventType, const GameEventHandler& callback);
    static void TriggerEvent(ObservedEventType observedEventType, const std::any& param = {});

private:
    std::map<ObservedEventType, CombinedGameEventHandler> listeners;
};

}  // namespace framework
