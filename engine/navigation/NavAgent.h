#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/EnabledComponents.h"
#include "engine/scene/FreshOnCopy.h"

namespace engine {

// Walks its node straight towards a destination on the ground plane, once per frame (see
// NavigationSystem): at `speed` units per second horizontally, keeping its height, until it is
// `stoppingDistance` from the destination, turning about the up axis to face where it walks at
// `angularSpeed` degrees per second. A disabled agent stands still and keeps its destination.
class NavAgent : public Component {
public:
    NavAgent() = default;
    // A copy takes the settings, never the original's destination.
    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float stoppingDistance = 0.0f;

    void SetDestination(const Vec3& destination) { destination_.value = destination; }
    // Forget the destination: the agent stands where it is.
    void ClearDestination() { destination_.value.reset(); }
    bool HasDestination() const { return destination_.value.has_value(); }
    // The last destination given, or the node's position when there is none.
    Vec3 Destination() const;
    // Horizontal distance left to the destination; 0 without one.
    float RemainingDistance() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class NavigationSystem;

    // Walks one frame of `deltaTime` seconds.
    void Walk(float deltaTime);

    FreshOnCopy<std::optional<Vec3>> destination_;
    EnabledComponents<NavAgent>::Slot enabledSlot_;
};

}  // namespace engine
