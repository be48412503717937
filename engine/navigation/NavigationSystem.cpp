#include "engine/navigation/NavigationSystem.h"

#include "engine/navigation/NavAgent.h"

namespace engine {

NavigationSystem::NavigationSystem(World&) {}

void NavigationSystem::Add(NavAgent& agent) {
    agents_.Add(agent, agent.enabledSlot_);
}

void NavigationSystem::Remove(NavAgent& agent) {
    agents_.Remove(agent.enabledSlot_);
}

void NavigationSystem::Run(float deltaTime) {
    // Walking calls no game code, so the list cannot change under the loop.
    for (NavAgent* agent : agents_.All()) {
        agent->Walk(deltaTime);
    }
}

}  // namespace engine
