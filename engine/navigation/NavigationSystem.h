#pragma once

#include <vector>

#include "engine/scene/EnabledComponents.h"
#include "engine/scene/WorldSystem.h"

namespace engine {

class NavAgent;
class World;

// Walks the enabled navigation agents of a world once per frame, in the navigation phase, in the
// order they were enabled.
class NavigationSystem final : public WorldSystem {
public:
    explicit NavigationSystem(World& world);

    WorldPhase Phase() const override { return WorldPhase::Navigation; }
    void Run(float deltaTime) override;

private:
    friend class NavAgent;

    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);

    EnabledComponents<NavAgent> agents_;
};

}  // namespace engine
