#include "engine/navigation/NavigationSystem.h"

#include "engine/navigation/NavAgent.h"

namespace engine {

NavigationSystem::NavigationSystem(World&) {}

void NavigationSystem::Add(NavAgent& agent) {
    agent.registryIndex_ = static_cast<std::uint32_t>(agents_.size());
    agents_.push_back(&agent);
}

void NavigationSystem::Remove(NavAgent& agent) {
    const std::uint32_t index = agent.registryIndex_;
    agents_[index] = agents_.back();
    agents_[index]->registryIndex_ = index;
    agents_.pop_back();
}

void NavigationSystem::Run(float deltaTime) {
    // Walking calls no game code, so the list cannot change under the loop.
    for (NavAgent* agent : agents_) {
        agent->Walk(deltaTime);
    }
}

}  // namespace engine
