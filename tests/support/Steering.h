#pragma once

#include <optional>

#include <glm/geometric.hpp>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/EventController.h"

namespace testing_support {

// Steers the player the way the joystick does: while it has somewhere to go, it publishes the
// direction there on the bus once per physics step, and says when the stick is let go.
class Steering : public engine::Component {
public:
    engine::SceneObject* walker = nullptr;
    std::optional<engine::Vec3> destination;

    bool Arrived() const { return !destination.has_value(); }

protected:
    void OnPhysicsStep() override {
        if (!destination) {
            return;
        }
        const engine::Vec3 offset = *destination - walker->Node().Position();
        if (engine::HorizontalDistance(*destination, walker->Node().Position()) < 0.1f) {
            destination.reset();
            framework::EventController::TriggerEvent(framework::ObservedEventType::InputStopped);
            return;
        }
        framework::EventController::TriggerEvent(framework::ObservedEventType::InputCommencing,
                                                 glm::normalize(engine::Vec2(offset.x, offset.z)));
    }
};

}  // namespace testing_support
