#pragma once

#include <optional>

#include <glm/geometric.hpp>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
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

// Steers there, ticking the world a frame at a time, until the walker arrives or `limit` seconds have
// passed; whether it arrived.
inline bool WalkThere(engine::World& world, Steering& steering, const engine::Vec3& destination,
                      float frameTime = 1.0f / 60.0f, float limit = 20) {
    steering.destination = destination;
    for (float waited = 0; waited < limit && !steering.Arrived(); waited += frameTime) {
        world.Tick(frameTime);
    }
    return steering.Arrived();
}

}  // namespace testing_support
