#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/ComponentIndex.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeIds.h"
#include "engine/scene/WorldSystem.h"

namespace engine {

class PreferenceStore;

struct WorldSettings {
    std::uint64_t seed = 0;
};

// Owns every scene object and runs the frame. `Tick(dt)` runs, in order:
//   first-frame hooks -> physics steps of PHYSICS_STEP seconds (physics-step hooks, the physics
//   system, routines waiting for the step) -> input -> per-frame hooks -> routines whose wait is
//   over -> navigation -> tweens -> animation -> after-update hooks -> rendering -> end-of-frame
//   routines -> deferred destruction -> the preference store commits the frame's writes.
// Objects created or activated during a pass over components are not visited by that same pass.
class World {
public:
    static constexpr float PHYSICS_STEP = 0.02f;

    explicit World(WorldSettings settings = {});
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // The world that game code without a reference reaches: the one running now (a frame, a
    // shutdown, a level being built, a copy, hooks of a change made from outside), else the latest
    // one made that still exists. Throws std::logic_error while there is none; HasCurrent says
    // whether there is.
    static World& Current();
    static bool HasCurrent();

    // Makes a world the running one for the scope's lifetime and then restores the one before, so
    // that what a world's code reaches through Current() is that world even while others exist.
    class RunningScope {
    public:
        explicit RunningScope(World& world);
        ~RunningScope();
        RunningScope(const RunningScope&) = delete;
        RunningScope& operator=(const RunningScope&) = delete;

    private:
        World* previous_;
    };

    SceneObject& CreateObject(std::string name, SceneNode* parent = nullptr);
    // An object outside the scene: its components never run and searches never find it.
    // Templates are kept this way and copied with Instantiate.
    SceneObject& CreateTemplateObject(std::string name);
    // Brings a tree built outside the scene (CreateTemplateObject) into it as it is, without a copy:
    // its creation hooks run now, in pre-order. Level loading builds the scene this way.
    void AddToScene(SceneObject& root);
    // Copies `original` and its subtree under `parent` (local placement kept). Creation hooks of the
    // copy run during the call in pre-order, for the objects that are active.
    SceneObject& Instantiate(const SceneObject& original, SceneNode* parent = nullptr);
    SceneObject& Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation,
                             SceneNode* parent = nullptr);
    // Destroys the object and its subtree at the end of the frame, or of the first frame `delay`
    // seconds from now. The routines of its components stop when this is called (or when the delay
    // ends, at the start of that frame): one running then runs on to its next wait and is dropped
    // there; none is resumed again.
    void Destroy(SceneObject& object, float delay = 0);
    // Destroys every object now (their destroy hooks may save), then commits the store; a failing
    // commit throws from here, a SaveFileError saying since when progress was not saved and how much.
    // A failing commit at the end of a frame is logged once and retried every frame instead.
    void Shutdown();

    void Tick(float deltaTime);

    // Scene time since the start, the current frame's length (the physics step inside physics
    // steps) and the number of ticks so far.
    float Time() const { return static_cast<float>(time_); }
    double PreciseTime() const { return time_; }
    float DeltaTime() const { return inPhysicsStep_ ? PHYSICS_STEP : frameTime_; }
    float FrameTime() const { return frameTime_; }
    std::uint64_t FrameCount() const { return frameCount_; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    // First enabled component of type T on an object active in the scene, in creation order.
    template <class T>
    T* FindFirstActive() const {
        for (const auto& object : objects_) {
            if (object != nullptr && object->IsActiveInScene()) {
                for (const auto& component : object->Components()) {
                    if (auto* match = ComponentCast<T>::Of(*component);
                        match != nullptr && component->IsEnabled() && !component->destroyed_) {
                        return match;
                    }
                }
            }
        }
        return nullptr;
    }
    // Every enabled component of type T (or a type derived from it) on an object active in the scene,
    // in the order in which they were last enabled (those enabled before the first call in the order
    // of their objects' creation). Kept from the first call on as components are
    // enabled and disabled, so that reading it costs nothing however large the scene; the list holds
    // until the next change of what is enabled.
    template <class T>
    const std::vector<T*>& ActiveComponents() const {
        std::unique_ptr<ComponentIndexBase>& slot = SlotOf(componentIndexes_, TypeIds::Of<T>());
        if (slot == nullptr) {
            auto index = std::make_unique<ComponentIndex<T>>();
            for (const auto& object : objects_) {
                if (object != nullptr) {
                    for (const auto& component : object->Components()) {
                        if (component->enabledNow_) {
                            index->OnEnabledChanged(*component, true);
                        }
                    }
                }
            }
            slot = std::move(index);
            indexes_.push_back(slot.get());
        }
        return static_cast<ComponentIndex<T>&>(*slot).All();
    }
    SceneObject* FindObject(const std::string& name) const;
    // Counts re-parentings, so that what is worked out from the tree's shape can be kept until it changes.
    std::uint64_t HierarchyVersion() const { return hierarchyVersion_; }
    std::vector<SceneObject*> RootObjects() const;
    std::size_t ObjectCount() const { return objectCount_; }

    // State of a class that belongs to this world rather than to the process (the "class-level"
    // fields of singletons and caches), made on first use.
    template <class T>
    T& ClassState() {
        std::shared_ptr<void>& slot = SlotOf(classStates_, TypeIds::Of<T>());
        if (!slot) {
            slot = std::make_shared<T>();
        }
        return *static_cast<T*>(slot.get());
    }

    // A platform system of this world, made and registered on first use.
    template <class T>
    T& System() {
        WorldSystem*& slot = SlotOf(systemsByType_, TypeIds::Of<T>());
        if (slot == nullptr) {
            auto system = std::make_unique<T>(*this);
            slot = system.get();
            systems_.push_back(std::move(system));
        }
        return static_cast<T&>(*slot);
    }

    // Watched nodes (SceneNode::Watch) whose world placement changed since the last call, each once,
    // in the order they first moved; a destroyed node leaves the list. Meant for one consumer (the
    // physics, which refreshes the volumes of colliders that moved).
    void TakeMovedNodes(std::vector<SceneNode*>& moved);

    RoutineScheduler& Routines() { return routines_; }
    // Qualified where the accessors hide the types of the same names. ComponentTypes: the types
    // Instantiate can copy, those of the levels built into this world and any registered here.
    engine::ComponentTypes& ComponentTypes() { return componentTypes_; }
    engine::Random& Random() { return random_; }
    engine::Haptics& Haptics() { return haptics_; }
    PreferenceStore& Preferences() { return *preferences_; }
    void SetPreferenceStore(std::unique_ptr<PreferenceStore> store);

private:
    friend class SceneObject;
    friend class SceneNode;
    friend class Component;

    struct PendingDestruction {
        Ref<SceneObject> object;
        double dueTime;
    };

    SceneObject& MakeObject(std::string name, bool inScene, SceneNode* parent);
    SceneObject& CopyTree(const SceneObject& original, SceneNode* parent);
    SceneObject& CloneTree(const SceneObject& original, SceneNode* parent, CloneMap& map,
                           std::vector<std::pair<const Component*, Component*>>& copies);
    void MarkInScene(SceneObject& root);

    void OnComponentAttached(Component& component);
    void OnParentChanged(SceneObject& object);
    void UpdateActivation(SceneObject& root);
    void CollectActivationChanges(SceneObject& object, std::vector<SceneObject*>& changed);
    void Create(Component& component);
    void RefreshEnabled(Component& component);

    enum class Hook { PhysicsStep, Frame, AfterFrame };
    void RunHook(Hook hook);
    template <void (Component::*CALL)()>
    void RunHookList(Hook hook, std::uint8_t bit);
    void RunFirstFrameHooks();
    void RunSystems(WorldPhase phase, float deltaTime);
    void StopRoutinesOfDueDestructions();
    void StopRoutinesOf(SceneObject& root);
    void ProcessDestruction();
    void CommitFrame();
    void DestroyNow(SceneObject& object);
    void LeaveHookList(Component& component, std::size_t hook);
    void MarkHookReadiness(const Component& component);
    void Compact();

    std::vector<SceneObject*>& Scratch();
    void ReleaseScratch() { --scratchDepth_; }

    // Every object, in creation order; destroyed ones leave a hole, closed once holes are half of it.
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::size_t objectCount_ = 0;
    std::uint32_t nextCreationOrder_ = 0;
    // Per repeated hook, the created components that may use it, in creation order. Components whose
    // type leaves a hook alone drop out of its list after the first call; destroyed ones at once.
    // Leaving only leaves a hole; the holes of a list are closed once they are half of it, so that
    // destroying costs the same however many objects there are.
    std::array<std::vector<Component*>, 3> hookLists_;
    // Beside each list, whether the component at that place is enabled and past its first frame: a
    // pass reads only those, and skips the others (most of a station's, on pooled objects) without
    // touching them.
    std::array<std::vector<std::uint8_t>, 3> hookListReady_;
    std::array<std::size_t, 3> hookListHoles_{};
    // Serial of the hook pass running now (0 between passes); a component enabled during a pass
    // waits for the next one.
    std::uint64_t runningPass_ = 0;
    std::uint64_t passCount_ = 0;
    // Destroyed objects stay allocated until the end of the tick, so that no list holds a dangling entry.
    std::vector<std::unique_ptr<SceneObject>> graveyard_;
    std::vector<Ref<Component>> firstFrameQueue_;
    std::vector<Ref<Component>> firstFrameRunning_;
    std::vector<PendingDestruction> pendingDestruction_;
    // The destructions due in a round of ProcessDestruction, kept for their room (it never nests).
    std::vector<Ref<SceneObject>> dueDestruction_;
    std::deque<std::vector<SceneObject*>> scratch_;  // a deque keeps the lists in place as it grows
    int scratchDepth_ = 0;

    std::vector<SceneNode*> movedNodes_;
    std::uint64_t hierarchyVersion_ = 0;

    // By type number (TypeIds), grown as types ask.
    template <class Slot>
    static Slot& SlotOf(std::vector<Slot>& slots, std::uint32_t id) {
        if (id >= slots.size()) {
            slots.resize(id + 1);
        }
        return slots[id];
    }

    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::vector<WorldSystem*> systemsByType_;
    // Made by the first look-up of their type, which changes nothing a caller sees.
    mutable std::vector<std::unique_ptr<ComponentIndexBase>> componentIndexes_;
    mutable std::vector<ComponentIndexBase*> indexes_;
    std::vector<std::shared_ptr<void>> classStates_;

    RoutineScheduler routines_;
    engine::ComponentTypes componentTypes_;
    engine::Random random_;
    engine::Haptics haptics_;
    std::unique_ptr<PreferenceStore> preferences_;

    double time_ = 0;
    double physicsAccumulator_ = 0;
    float frameTime_ = 0;
    std::uint64_t frameCount_ = 0;
    int targetFrameRate_ = -1;
    bool inPhysicsStep_ = false;
    // The time of the last frame whose writes were all saved; set while saving fails.
    double savedUpTo_ = 0;
    bool saveFailing_ = false;
    bool shutDown_ = false;
};

}  // namespace engine
