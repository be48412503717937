#pragma once

#include <vector>

#include "engine/scene/WorldSystem.h"

namespace engine {

class NavAgent;
class World;

// Walks the enabled navigation agents of a world once per frame, in the navigation phase.
class NavigationSystem final : public WorldSystem {
public:
    explicit NavigationSystem(World& world);

    WorldPhase Phase() const override { return WorldPhase::Navigation; }
    void Run(float deltaTime) override;

private:
    friend class NavAgent;

    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);

    std::vector<NavAgent*> agents_;
};

}  // namespace engine
