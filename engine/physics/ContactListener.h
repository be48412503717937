#pragma once

namespace engine {

class Collider;

// Implemented by components that want to hear when two solid colliders start or stop touching.
// Delivered like trigger events (see TriggerListener).
class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void OnContactBegin(Collider& /*other*/) {}
    virtual void OnContactEnd(Collider& /*other*/) {}
};

}  // namespace engine
