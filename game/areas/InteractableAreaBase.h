#pragma once

#include "engine/callback/Event.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace game {

// A volume that reacts when a body carrying a T enters or leaves it: through its trigger volume, or,
// with isTrigger cleared, through solid contact. It keeps no list of who is inside.
template <class T>
class InteractableAreaBase : public engine::Component,
                             public engine::TriggerListener,
                             public engine::ContactListener {
public:
    bool isTrigger = true;
    engine::Event<> OnInteractionCompleted;
    // A switch that subclasses may consult; the base never reads it.
    bool isInteractable = true;

    // Raises OnInteractionCompleted; subclasses call it at their own moments of completion.
    virtual void Interact(T& /*interactionTarget*/) { OnInteractionCompleted.Invoke(); }
    virtual void StopInteraction(T& /*interactionTarget*/) {}

    void OnTriggerEnter(engine::Collider& other) override {
        if (isTrigger) {
            if (T* target = other.Object().template Get<T>()) {
                Interact(*target);
            }
        }
    }
    void OnTriggerLeave(engine::Collider& other) override {
        if (isTrigger) {
            if (T* target = other.Object().template Get<T>()) {
                StopInteraction(*target);
            }
        }
    }
    void OnContactBegin(engine::Collider& other) override {
        if (!isTrigger) {
            if (T* target = BodyObjectOf(other).template Get<T>()) {
                Interact(*target);
            }
        }
    }
    void OnContactEnd(engine::Collider& other) override {
        if (!isTrigger) {
            if (T* target = BodyObjectOf(other).template Get<T>()) {
                StopInteraction(*target);
            }
        }
    }

private:
    static engine::SceneObject& BodyObjectOf(engine::Collider& collider) {
        engine::RigidBody* body = collider.AttachedBody();
        return body != nullptr ? body->Object() : collider.Object();
    }
};

}  // namespace game
