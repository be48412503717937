#pragma once

#include <optional>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenSequence.h"

namespace framework {

// Swells its node to `scaleFactor` and back, once per Pulse: a counter that notices what it got.
class UiPulse : public engine::Component {
public:
    float scaleFactor = 1.25f;
    // Seconds to swell, and again to shrink back.
    float halfDuration = 0.1f;

    // Starts from the resting scale even while a pulse is still running.
    void Pulse();

protected:
    void OnCreate() override;

private:
    engine::Vec3 restingScale_{1, 1, 1};
    std::optional<engine::TweenSequence> pulse_;
};

}  // namespace framework
