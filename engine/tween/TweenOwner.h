#pragma once

#include "engine/scene/LifeToken.h"

namespace engine {

class Component;
class SceneObject;
class World;

// The object or component that a value tween belongs to: the tween runs in its world and is
// killed silently once it is destroyed.
class TweenOwner {
public:
    TweenOwner(const SceneObject& object);
    TweenOwner(const Component& component);

    engine::World& World() const { return *world_; }
    const LifeToken::Ptr& Life() const { return life_; }

private:
    engine::World* world_;
    LifeToken::Ptr life_;
};

}  // namespace engine
