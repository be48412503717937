#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"

namespace engine {

// One begin or end of an overlap found by a physics step, waiting to be delivered.
struct OverlapEvent {
    enum class Kind { TriggerEnter, TriggerLeave, ContactBegin, ContactEnd };

    Kind kind = Kind::TriggerEnter;
    Ref<Collider> first;
    Ref<Collider> second;
    // The registrations the event belongs to: a side that was disabled (and maybe enabled again)
    // since the step found the event no longer takes part in it.
    std::uint32_t firstId = 0;
    std::uint32_t secondId = 0;

    bool StillValid() const {
        return first && second && first->PhysicsId() == firstId && second->PhysicsId() == secondId;
    }
};

}  // namespace engine
