#pragma once

#include <array>
#include <cstdint>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/LifeToken.h"

namespace engine {

class SceneObject;
class SceneNode;
class World;

// Behaviour attached to a scene object. The world calls the hooks below; see World for the order.
// Copying a component (as instantiation does through its registered type) copies its settings,
// never its identity, its object or its run-time state kept by the world.
class Component : public Lifetime {
public:
    Component() = default;
    Component(const Component& other) : Lifetime(other), enabled_(other.enabled_) {}
    Component& operator=(const Component& other) {
        enabled_ = other.enabled_;
        return *this;
    }
    virtual ~Component() = default;

    SceneObject& Object() const { return *object_; }
    SceneNode& Node() const;
    // Qualified: the accessor hides the type inside component classes, which write `engine::World`.
    engine::World& World() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, created and on an object that is active in the scene.
    bool IsActiveAndEnabled() const { return enabledNow_; }
    bool IsCreated() const { return created_; }
    // The number of its own (most derived) type, see TypeIds; given when it joins an object.
    std::uint32_t TypeId() const { return typeId_; }

    // Runs `routine` at once up to its first wait. On an inactive object it logs an error and
    // returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);

protected:
    // Once, the first time the object is active in the scene.
    virtual void OnCreate() {}
    // Whenever the component becomes (or stops being) enabled on an active object.
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    // Once, at the start of the tick after the component was first enabled.
    virtual void OnFirstFrame() {}
    // The defaults of the repeated hooks tell the world that this type does not use them.
    virtual void OnPhysicsStep() { hooks_ &= ~PHYSICS_STEP_HOOK; }
    virtual void OnFrame() { hooks_ &= ~FRAME_HOOK; }
    virtual void OnAfterFrame() { hooks_ &= ~AFTER_FRAME_HOOK; }
    // When the object is destroyed, for components whose creation hook ran.
    virtual void OnDestroyed() {}

private:
    friend class World;
    friend class SceneObject;
    friend class RoutineScheduler;

    static constexpr std::uint8_t PHYSICS_STEP_HOOK = 1;
    static constexpr std::uint8_t FRAME_HOOK = 2;
    static constexpr std::uint8_t AFTER_FRAME_HOOK = 4;
    static constexpr std::uint32_t NOT_IN_HOOK_LIST = 0xFFFFFFFFu;
    static constexpr std::uint32_t NO_ROUTINE = 0xFFFFFFFFu;

    SceneObject* object_ = nullptr;
    std::uint32_t typeId_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool enabledNow_ = false;
    bool firstFrameQueued_ = false;
    bool firstFrameDone_ = false;
    bool destroyed_ = false;
    std::uint8_t hooks_ = PHYSICS_STEP_HOOK | FRAME_HOOK | AFTER_FRAME_HOOK;
    // The slot of its latest running routine in the world's scheduler, which links the others.
    std::uint32_t lastRoutine_ = NO_ROUTINE;
    // Where the component stands in each of the world's repeated-hook lists.
    std::array<std::uint32_t, 3> hookListIndex_{NOT_IN_HOOK_LIST, NOT_IN_HOOK_LIST, NOT_IN_HOOK_LIST};
    std::uint64_t enabledInPass_ = 0;
};

}  // namespace engine
