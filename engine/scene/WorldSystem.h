#pragma once

namespace engine {

class SceneObject;

// Where in the frame a world system runs (see World::Tick).
enum class WorldPhase { PhysicsStep, Input, Navigation, Tweens, Animation, Render };

// A platform service that the world runs once per phase: physics, input, navigation, tweens, ...
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual WorldPhase Phase() const = 0;
    virtual void Run(float deltaTime) = 0;
    // The object stopped being active in the scene: forget it quietly (no leave callbacks).
    virtual void OnObjectDeactivated(SceneObject&) {}
    // The object is about to be freed.
    virtual void OnObjectDestroyed(SceneObject&) {}
};

}  // namespace engine
