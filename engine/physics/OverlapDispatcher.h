#pragma once

#include <vector>

#include "engine/physics/OverlapEvent.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
class ContactListener;
class SceneObject;
class TriggerListener;

// Delivers a step's overlap events to the listening components of both sides. Listeners may
// change the scene while it runs: each side's listeners are gathered before any is called, an
// event whose side was disabled meanwhile is dropped, and a listener that was disabled or destroyed
// meanwhile is skipped.
class OverlapDispatcher {
public:
    void Deliver(const std::vector<OverlapEvent>& events);

private:
    // A component with the hook of the event's kind (one of the two pointers is set).
    struct Listener {
        Ref<Component> component;
        TriggerListener* trigger = nullptr;
        ContactListener* contact = nullptr;
    };

    void DeliverToSide(const OverlapEvent& event, Collider& own, Collider& other);
    void Gather(const SceneObject& object, OverlapEvent::Kind kind);
    static void Call(const Listener& listener, OverlapEvent::Kind kind, Collider& other);

    std::vector<Listener> listeners_;
};

}  // namespace engine
