#pragma once

namespace engine {

class Collider;

// Implemented by components that want to hear when a trigger volume and another collider start
// or stop overlapping. Both objects of the pair hear it (and the object of a body the collider
// moves with), each told the other side's collider.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerLeave(Collider& /*other*/) {}
};

}  // namespace engine
