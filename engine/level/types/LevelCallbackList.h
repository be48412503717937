#pragma once

#include <memory>
#include <vector>

#include "engine/level/types/CallableMethod.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::types {

// One call wired in level data: a method of a component, with its argument if it takes one.
struct LevelCallback {
    Ref<Component> target;
    const CallableMethod* method = nullptr;
    std::shared_ptr<void> argument;

    // Nothing once the target is destroyed.
    void Invoke() const {
        if (Component* component = target.Get(); component != nullptr && method != nullptr) {
            method->Invoke(*component, argument.get());
        }
    }
};

// A list of calls that level data wires to a moment of a component (a purchase completing, say),
// written as [{"object": PATH, "component": TYPE, "method": NAME, "argument": VALUE}, ...].
class LevelCallbackList {
public:
    std::vector<LevelCallback> callbacks;

    // Calls every entry in order.
    void Invoke() const {
        for (const LevelCallback& callback : callbacks) {
            callback.Invoke();
        }
    }
};

}  // namespace engine::types
