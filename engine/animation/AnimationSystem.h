#pragma once

#include <vector>

#include "engine/scene/EnabledComponents.h"
#include "engine/scene/Ref.h"
#include "engine/scene/WorldSystem.h"

namespace engine {

class Animator;
class World;

// Steps the enabled animators of a world once per frame, in the animation phase, in the order they
// were enabled. Animators enabled during the pass start at the next frame; those disabled during it
// are skipped.
class AnimationSystem final : public WorldSystem {
public:
    explicit AnimationSystem(World& world);

    WorldPhase Phase() const override { return WorldPhase::Animation; }
    void Run(float deltaTime) override;

private:
    friend class Animator;

    void Add(Animator& animator);
    void Remove(Animator& animator);

    EnabledComponents<Animator> animators_;
    std::vector<Ref<Animator>> running_;
};

}  // namespace engine
