/*
 * Walks a step's events in order and tells the first collider's side of each, then the second's.
 * For a side, listeners on the collider's object and then on its body's object are gathered into
 * listeners_, after which Call picks the hook by event kind. Validity is tested again before each
 * side and each call, because a listener may disable a collider.
 */
#include "engine/physics/OverlapDispatcher.h"

#include <utility>

#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerListener.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

bool IsTriggerEvent(OverlapEvent::Kind kind) {
    return kind == OverlapEvent::Kind::TriggerEnter || kind == OverlapEvent::Kind::TriggerLeave;
}

}  // namespace

void OverlapDispatcher::Deliver(const std::vector<OverlapEvent>& events) {
    for (const OverlapEvent& event : events) {
        if (event.StillValid()) {
            DeliverToSide(event, *event.first, *event.second);
        }
        if (event.StillValid()) {
            DeliverToSide(event, *event.second, *event.first);
        }
    }
}

void OverlapDispatcher::DeliverToSide(const OverlapEvent& event, Collider& own, Collider& other) {
    listeners_.clear();
    Gather(own.Object(), event.kind);
    // The object of the body the collider moves with hears about its colliders as well.
    if (const RigidBody* body = own.AttachedBody(); body != nullptr && &body->Object() != &own.Object()) {
        Gather(body->Object(), event.kind);
    }
    for (const Listener& listener : listeners_) {
        // The previous listener may have disabled either collider; the remaining ones then hear
        // nothing, as the overlap the event reports no longer stands between these registrations.
        if (!event.StillValid()) {
            return;
        }
        if (const Component* component = listener.component.Get();
            component != nullptr && component->IsActiveAndEnabled()) {
            Call(listener, event.kind, other);
        }
    }
}

// Asks each active component only for the hook that fits the event. Call uses that same pointer
// for the same kind without a null test, so both have to sort the kinds alike. A component with
// both hooks is listed once.
void OverlapDispatcher::Gather(const SceneObject& object, OverlapEvent::Kind kind) {
    const bool trigger = IsTriggerEvent(kind);
    for (const auto& owned : object.Components()) {
        Component* component = owned.get();
        if (!component->IsActiveAndEnabled()) {
            continue;
        }
        Listener listener{Ref<Component>(component), nullptr, nullptr};
        if (trigger) {
            listener.trigger = ComponentCast<TriggerListener>::Of(*component);
        } else {
            listener.contact = ComponentCast<ContactListener>::Of(*component);
        }
        if (listener.trigger != nullptr || listener.contact != nullptr) {
            listeners_.push_back(std::move(listener));
        }
    }
}

void OverlapDispatcher::Call(const Listener& listener, OverlapEvent::Kind kind, Collider& other) {
    switch (kind) {
        case OverlapEvent::Kind::TriggerEnter:
            listener.trigger->OnTriggerEnter(other);
            break;
        case OverlapEvent::Kind::TriggerLeave:
            listener.trigger->OnTriggerLeave(other);
            break;
        case OverlapEvent::Kind::ContactBegin:
            listener.contact->OnContactBegin(other);
            break;
        case OverlapEvent::Kind::ContactEnd:
            listener.contact->OnContactEnd(other);
            break;
    }
}

}  // namespace engine
