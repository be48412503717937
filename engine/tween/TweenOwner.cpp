/*
 * Takes the world and the life token from an object or a component, so either can own a value
 * tween.
 */
#include "engine/tween/TweenOwner.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

TweenOwner::TweenOwner(const SceneObject& object) : world_(&object.World()), life_(object.Life()) {}

TweenOwner::TweenOwner(const Component& component) : world_(&component.World()), life_(component.Life()) {}

}  // namespace engine
