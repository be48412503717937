#pragma once

#include <string>

namespace engine {

// Implemented by components that an animation's timed events call: `name` is the method the
// event names. A receiver runs what it knows and ignores other names, since every receiver on the
// animator's object hears every event.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

}  // namespace engine
