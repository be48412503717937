/*
 * Runs the life of scene objects: makes and copies them, settles which are active, calls their
 * components' hooks and frees them. Changes of activation go through UpdateActivation, which sets
 * the flags of a subtree and then has RefreshEnabled call the hooks. Tick walks the hook lists
 * that Create fills; LeaveHookList leaves holes in them that Compact closes later. Destroy only
 * queues an object: DestroyNow takes it apart at the end of the tick, and Compact releases the
 * memory. A RunningScope around this work makes Current() answer with this world.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SaveFileError.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

namespace {

// The innermost world running now, if any; the previous ones are kept by the scopes.
World* runningWorld = nullptr;
// Every world that exists, in the order they were made.
std::vector<World*>& LiveWorlds() {
    // Built on the first call, so a world made during static initialization already finds the
    // list.
    static std::vector<World*> worlds;
    return worlds;
}

// A delayed destruction is due once the clock is within this of its time.
constexpr double TIME_TOLERANCE = 1e-6;

// A moment of the game's own time, as the save messages give it.
std::string SecondsText(double seconds) {
    char text[32];
    // A time of 75.5 gives "75.50 s"; snprintf cuts anything longer than the buffer.
    std::snprintf(text, sizeof text, "%.2f s", seconds);
    return text;
}

}  // namespace

// Preferences start in a memory store, so CommitFrame has a store to commit even if
// SetPreferenceStore is not called.
World::World(WorldSettings settings)
    : routines_(*this), random_(settings.seed), preferences_(std::make_unique<MemoryPreferenceStore>()) {
    LiveWorlds().push_back(this);
}

// An exception must not leave a destructor, so a failed last save is only logged here. A caller
// that wants to handle it calls Shutdown itself first.
World::~World() {
    if (!shutDown_) {
        try {
            Shutdown();
        } catch (const std::exception& error) {
            Log::Error(std::string("Cannot save progress at shutdown: ") + error.what());
        }
    }
    // Shutdown may have thrown before it reached its own StopAll.
    routines_.StopAll();
    std::erase(LiveWorlds(), this);
}

World& World::Current() {
    if (runningWorld != nullptr) {
        return *runningWorld;
    }
    if (LiveWorlds().empty()) {
        throw std::logic_error(
            "World::Current: there is no world (none was made yet, or all were destroyed)");
    }
    return *LiveWorlds().back();
}
bool World::HasCurrent() {
    return runningWorld != nullptr || !LiveWorlds().empty();
}

// Scopes nest by each remembering the one before, so they must end in reverse order. Entering
// world A, then B inside it, leaves A running again when B's scope ends.
World::RunningScope::RunningScope(World& world) : previous_(runningWorld) {
    runningWorld = &world;
}
World::RunningScope::~RunningScope() {
    runningWorld = previous_;
}

void World::TakeMovedNodes(std::vector<SceneNode*>& moved) {
    moved.clear();
    // The caller's emptied vector becomes the world's new list, so the two buffers trade places
    // and their memory is reused.
    std::swap(moved, movedNodes_);
    for (SceneNode* node : moved) {
        node->movedQueued_ = false;
        // Computed now, so that the next move of the node or an ancestor marks it and reports it again.
        node->Placement();
    }
}

// The store must not be null, since every tick commits through it. Nothing is copied from the old
// store or committed to it here.
void World::SetPreferenceStore(std::unique_ptr<PreferenceStore> store) {
    preferences_ = std::move(store);
}

// Only builds and links the object: it settles no activation, which is left to the callers.
SceneObject& World::MakeObject(std::string name, bool inScene, SceneNode* parent) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name), inScene));
    SceneObject& made = *object;
    made.creationOrder_ = nextCreationOrder_++;
    // The object's slot in objects_, by which DestroyNow finds its owner; Compact must renumber it
    // whenever slots move.
    made.worldIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    ++objectCount_;
    if (parent != nullptr) {
        // The parent's state wins over the argument: a child created under a template stays
        // outside the scene too.
        made.inScene_ = parent->Object().inScene_;
        made.node_.parent_ = parent;
        parent->children_.push_back(&made.node_);
    }
    return made;
}

SceneObject& World::CreateObject(std::string name, SceneNode* parent) {
    const RunningScope running(*this);
    SceneObject& object = MakeObject(std::move(name), true, parent);
    UpdateActivation(object);
    return object;
}

// With inScene_ false and no parent, CollectActivationChanges works out the object as inactive, so
// its components are not created.
SceneObject& World::CreateTemplateObject(std::string name) {
    return MakeObject(std::move(name), false, nullptr);
}

// Copies one object, then its children, parents first. Along the way it fills the map from
// originals to copies and the list of component pairs; CopyTree needs both complete before it
// copies settings.
SceneObject& World::CloneTree(const SceneObject& original, SceneNode* parent, CloneMap& map,
                              std::vector<std::pair<const Component*, Component*>>& copies) {
    SceneObject& copy = MakeObject(original.name_, false, parent);
    copy.inScene_ = false;  // joins the scene once the whole tree is built
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    copy.node_.localPosition_ = original.node_.localPosition_;
    copy.node_.localRotation_ = original.node_.localRotation_;
    copy.node_.localScale_ = original.node_.localScale_;
    map.Add(original, copy);
    for (const auto& component : original.components_) {
        // A destroyed component gets no entry in the map either, so the copy has no counterpart
        // for references to it.
        if (component->destroyed_) {
            continue;
        }
        std::unique_ptr<Component> made = componentTypes_.Of(*component).create();
        made->enabled_ = component->enabled_;
        map.Add(*component, *made);
        copies.emplace_back(component.get(), made.get());
        copy.Keep(std::move(made), component->typeId_);
    }
    for (const SceneNode* child : original.node_.children_) {
        CloneTree(child->Object(), &copy.node_, map, copies);
    }
    return copy;
}

// Builds the clone, hangs it under the parent, then copies the component settings. The result is
// still outside the scene; the two Instantiate functions bring it in, so creation hooks find the
// settings already copied.
SceneObject& World::CopyTree(const SceneObject& original, SceneNode* parent) {
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> copies;
    // Built apart and attached when complete: the parent may lie inside the tree being copied.
    SceneObject& copy = CloneTree(original, nullptr, map, copies);
    if (parent != nullptr) {
        copy.node_.parent_ = parent;
        parent->children_.push_back(&copy.node_);
        // The local placement is unchanged, but under a new parent it means another world
        // placement, so one computed earlier no longer holds.
        copy.node_.MarkMoved();
    }
    // Settings are copied once every copy exists, so that references into the tree can be mapped.
    for (const auto& [from, to] : copies) {
        // A type registered without a copier keeps what its create function gave it.
        if (const auto& copier = componentTypes_.Of(*from).copy) {
            copier(*from, *to, map);
        }
    }
    return copy;
}

// Under a parent outside the scene, MarkInScene leaves the copy outside as well, and
// UpdateActivation then runs no hooks.
SceneObject& World::Instantiate(const SceneObject& original, SceneNode* parent) {
    const RunningScope running(*this);
    SceneObject& copy = CopyTree(original, parent);
    MarkInScene(copy);
    UpdateActivation(copy);
    return copy;
}

SceneObject& World::Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation,
                                SceneNode* parent) {
    const RunningScope running(*this);
    // Placed before it joins the scene, so that creation hooks see the final placement.
    SceneObject& copy = CopyTree(original, parent);
    copy.node_.SetPositionAndRotation(position, rotation);
    MarkInScene(copy);
    UpdateActivation(copy);
    return copy;
}

void World::AddToScene(SceneObject& root) {
    // A child takes its scene state from its parent, so only a root can be brought in by itself.
    if (root.inScene_ || root.node_.parent_ != nullptr) {
        return;
    }
    const RunningScope running(*this);
    MarkInScene(root);
    UpdateActivation(root);
}

// Sets each object before its children, because a child reads the value its parent has just been
// given.
void World::MarkInScene(SceneObject& root) {
    root.inScene_ = root.node_.parent_ == nullptr || root.node_.parent_->Object().inScene_;
    for (SceneNode* child : root.node_.children_) {
        MarkInScene(child->Object());
    }
}

void World::OnComponentAttached(Component& component) {
    // On an inactive object the component waits uncreated until UpdateActivation reaches it.
    if (component.object_->activeInScene_) {
        const RunningScope running(*this);
        Create(component);
        RefreshEnabled(component);
    }
}

void World::OnParentChanged(SceneObject& object) {
    // Counted outside the scene as well, since cached knowledge of a tree's shape goes stale there
    // too.
    ++hierarchyVersion_;
    if (object.inScene_) {
        UpdateActivation(object);
    }
}

// Each call must be paired with ReleaseScratch, the latest list first, because the depth is only a
// counter. References to lists in use survive the growth, as scratch_ is a deque.
std::vector<SceneObject*>& World::Scratch() {
    // Hooks may change activation again while one change is being delivered; each level of
    // nesting gets its own list, kept for reuse.
    if (scratchDepth_ == static_cast<int>(scratch_.size())) {
        scratch_.emplace_back();
    }
    auto& list = scratch_[scratchDepth_++];
    list.clear();
    return list;
}

// Gathers, parents first, the objects whose activeInScene_ flips. It stops where nothing changes,
// since descendants depend on ancestors only through that flag. If P is switched on with child A
// on and child B off by their own flags, the list is P, A; B's subtree is left alone.
void World::CollectActivationChanges(SceneObject& object, std::vector<SceneObject*>& changed) {
    const SceneNode* parent = object.node_.parent_;
    const bool parentActive = parent != nullptr ? parent->Object().activeInScene_ : object.inScene_;
    // A requested destruction counts as inactive; this is how DestroyNow gets the disable hooks
    // run through UpdateActivation.
    const bool active = object.activeSelf_ && parentActive && !object.destroyRequested_;
    if (active == object.activeInScene_) {
        return;
    }
    object.activeInScene_ = active;
    changed.push_back(&object);
    for (SceneNode* child : object.node_.children_) {
        if (child->Object().activeSelf_) {
            CollectActivationChanges(child->Object(), changed);
        }
    }
}

void World::UpdateActivation(SceneObject& root) {
    const RunningScope running(*this);
    // Flags first, for the whole subtree, then the hooks: a hook sees the final state of the tree.
    std::vector<SceneObject*>& changed = Scratch();
    CollectActivationChanges(root, changed);
    for (std::size_t i = 0; i < changed.size(); ++i) {
        SceneObject& object = *changed[i];
        // The flag is read at the object's turn, not as it was when collected. If an earlier hook
        // has switched the object back, the nested call has delivered that already and
        // RefreshEnabled finds nothing left to do.
        if (!object.activeInScene_) {
            for (const auto& system : systems_) {
                system->OnObjectDeactivated(object);
            }
        }
        // Components added by these hooks get their own hooks as they are added.
        const std::size_t count = object.components_.size();
        for (std::size_t c = 0; c < count; ++c) {
            // Components are held by pointer, so this reference stays good when a hook adds one
            // and the vector moves.
            Component& component = *object.components_[c];
            if (object.activeInScene_) {
                if (!component.created_ && !component.destroyed_) {
                    Create(component);
                }
            } else {
                // Stopped before OnDisabled is called, and for components that were disabled
                // already; RefreshEnabled itself leaves routines alone.
                routines_.StopAllOf(component);
            }
            RefreshEnabled(component);
        }
    }
    ReleaseScratch();
}

void World::Create(Component& component) {
    // Set before OnCreate, so that an activation change made inside the hook does not create the
    // component a second time.
    component.created_ = true;
    for (std::size_t hook = 0; hook < hookLists_.size(); ++hook) {
        // The size before the push is the slot the component is about to take. It joins all the
        // hook lists at first, and RunHookList drops it from those it does not use.
        component.hookListIndex_[hook] = static_cast<std::uint32_t>(hookLists_[hook].size());
        hookLists_[hook].push_back(&component);
        // Not ready until MarkHookReadiness finds it enabled and past its first frame.
        hookListReady_[hook].push_back(0);
    }
    component.OnCreate();
}

// Compares what the component should be with what it was last told, so OnEnabled and OnDisabled
// run only on a real change and repeated calls are harmless.
void World::RefreshEnabled(Component& component) {
    const bool enabled = component.created_ && !component.destroyed_ && component.enabled_ &&
                         component.object_->activeInScene_;
    if (enabled == component.enabledNow_) {
        return;
    }
    const RunningScope running(*this);
    // Flag, readiness and indexes are brought up to date before the hook, so that a hook reading
    // ActiveComponents sees the new state and a nested call does not deliver the change twice.
    component.enabledNow_ = enabled;
    MarkHookReadiness(component);
    for (ComponentIndexBase* index : indexes_) {
        index->OnEnabledChanged(component, enabled);
    }
    if (enabled) {
        // Enabled during pass 7, it stores 7 and pass 7 skips it, while pass 8 visits it. Between
        // passes it stores 0, which no pass uses, as their serials start at 1.
        component.enabledInPass_ = runningPass_;
        // The queued flag keeps a component that is switched off and on again before its first
        // frame from entering the queue twice.
        if (!component.firstFrameDone_ && !component.firstFrameQueued_) {
            component.firstFrameQueued_ = true;
            firstFrameQueue_.emplace_back(&component);
        }
        component.OnEnabled();
    } else {
        component.OnDisabled();
    }
}

void World::Destroy(SceneObject& object, float delay) {
    if (object.destroyRequested_) {
        return;
    }
    // A negative delay counts as none. An object may be queued more than once: the earliest entry
    // destroys it and ProcessDestruction passes over the others.
    pendingDestruction_.push_back({Ref<SceneObject>(object), time_ + std::max(0.0f, delay)});
    if (delay <= 0) {
        StopRoutinesOf(object);
    }
}

void World::StopRoutinesOfDueDestructions() {
    for (const PendingDestruction& pending : pendingDestruction_) {
        SceneObject* object = pending.object.Get();
        if (object != nullptr && !object->destructionDue_ && pending.dueTime <= time_ + TIME_TOLERANCE) {
            StopRoutinesOf(*object);
        }
    }
}

// Only the root is marked as due, which keeps later ticks from stopping it again, but the routines
// of the whole subtree stop. The lambda is handed itself so that it can recurse.
void World::StopRoutinesOf(SceneObject& root) {
    root.destructionDue_ = true;
    auto stop = [this](auto& self, SceneObject& object) -> void {
        for (const auto& component : object.components_) {
            routines_.StopAllOf(*component);
        }
        for (SceneNode* child : object.node_.children_) {
            self(self, child->Object());
        }
    };
    stop(stop, root);
}

void World::Tick(float deltaTime) {
    if (shutDown_) {
        return;
    }
    const RunningScope running(*this);
    ++frameCount_;
    frameTime_ = deltaTime;
    // The clock moves first, so the hooks and routines of this frame read the new time.
    time_ += deltaTime;

    StopRoutinesOfDueDestructions();
    RunFirstFrameHooks();

    // Time that does not fill a step is carried over: from empty, a frame of 0.05 s runs two steps
    // and keeps about 0.01 s, so the next such frame runs three. The tolerance lets a step run
    // that is short only by rounding, which can leave the remainder slightly below zero.
    physicsAccumulator_ += deltaTime;
    while (physicsAccumulator_ + TIME_TOLERANCE >= PHYSICS_STEP) {
        physicsAccumulator_ -= PHYSICS_STEP;
        // While this is set, DeltaTime() gives the step's length instead of the frame's, for
        // hooks, systems and routines alike.
        inPhysicsStep_ = true;
        RunHook(Hook::PhysicsStep);
        RunSystems(WorldPhase::PhysicsStep, PHYSICS_STEP);
        routines_.ResumePhysicsStepWaits();
        inPhysicsStep_ = false;
    }

    RunSystems(WorldPhase::Input, deltaTime);
    RunHook(Hook::Frame);
    routines_.ResumeFrameWaits();
    RunSystems(WorldPhase::Navigation, deltaTime);
    RunSystems(WorldPhase::Tweens, deltaTime);
    RunSystems(WorldPhase::Animation, deltaTime);
    RunHook(Hook::AfterFrame);
    RunSystems(WorldPhase::Render, deltaTime);
    routines_.ResumeEndOfFrameWaits();
    // After rendering and the last routines, so objects destroyed this frame are still whole
    // there. Compact must follow the passes, as it moves list entries and frees memory, and the
    // commit comes last to take in what destroy hooks wrote.
    ProcessDestruction();
    Compact();
    CommitFrame();
}

void World::CommitFrame() {
    // A save that cannot be written (disk full, file locked) must not stop the game: the writes stay
    // pending and go with the next frame's. Said once when it starts failing and once when it recovers.
    try {
        preferences_->Commit();
        // Stays at the last good frame while commits fail: saved at 61.5 s and failing since, the
        // messages speak of progress since 61.50 s.
        savedUpTo_ = time_;
        if (saveFailing_) {
            saveFailing_ = false;
            Log::Info("Saving progress works again");
        }
    } catch (const SaveFileError& error) {
        if (!saveFailing_ && error.Reason() == SaveFileError::Cause::DiskFull) {
            Log::Error("the disk is full; progress since " + SecondsText(savedUpTo_) +
                       " is not saved yet; trying again");
        } else if (!saveFailing_) {
            Log::Error(std::string("Cannot save progress, trying again every frame: ") + error.what());
        }
        // Set after the tests above, so only the first failure in a row is logged.
        saveFailing_ = true;
    } catch (const std::exception& error) {
        if (!saveFailing_) {
            Log::Error(std::string("Cannot save progress, trying again every frame: ") + error.what());
        }
        saveFailing_ = true;
    }
}

void World::RunFirstFrameHooks() {
    // Components enabled by these hooks go into the other vector and get their first frame in the
    // next tick.
    std::swap(firstFrameRunning_, firstFrameQueue_);
    for (const Ref<Component>& ref : firstFrameRunning_) {
        Component* component = ref.Get();
        if (component == nullptr || component->firstFrameDone_) {
            continue;
        }
        // Cleared even if the hook does not run now, or RefreshEnabled would not queue the
        // component at its next enable.
        component->firstFrameQueued_ = false;
        // Disabled before its first frame: it waits for its next enable.
        if (component->enabledNow_) {
            // Marked done and ready before the hook, so the physics and frame passes of this same
            // tick already visit the component.
            component->firstFrameDone_ = true;
            MarkHookReadiness(*component);
            component->OnFirstFrame();
        }
    }
    firstFrameRunning_.clear();
}

void World::RunHook(Hook hook) {
    switch (hook) {
        case Hook::PhysicsStep:
            RunHookList<&Component::OnPhysicsStep>(hook, Component::PHYSICS_STEP_HOOK);
            break;
        case Hook::Frame:
            RunHookList<&Component::OnFrame>(hook, Component::FRAME_HOOK);
            break;
        case Hook::AfterFrame:
            RunHookList<&Component::OnAfterFrame>(hook, Component::AFTER_FRAME_HOOK);
            break;
    }
}

// Visits the list in order under a fresh pass serial, which RefreshEnabled reads from runningPass_
// to stamp components enabled meanwhile. Components leaving during the pass only leave holes, so
// the indexes of the others hold.
template <void (Component::*CALL)()>
void World::RunHookList(Hook hook, std::uint8_t bit) {
    // Indexed: the hooks may add components, which may move the list.
    std::vector<Component*>& list = hookLists_[static_cast<std::size_t>(hook)];
    const std::vector<std::uint8_t>& ready = hookListReady_[static_cast<std::size_t>(hook)];
    // Fixed before the first call: components created by the hooks are appended past it and wait
    // for the next pass.
    const std::size_t count = list.size();
    const std::uint64_t outerPass = runningPass_;
    const std::uint64_t pass = ++passCount_;
    runningPass_ = pass;
    for (std::size_t i = 0; i < count; ++i) {
        if (ready[i] == 0) {
            continue;
        }
        Component* component = list[i];
        if (component == nullptr || component->destroyed_) {
            continue;
        }
        // The component no longer claims this hook, so it gives up its place and later passes do
        // not touch it.
        if ((component->hooks_ & bit) == 0) {
            LeaveHookList(*component, static_cast<std::size_t>(hook));
            continue;
        }
        // The ready byte alone is not enough: a component already in the list may have been
        // switched on by an earlier hook of this pass, and its stamp then equals the pass.
        if (component->enabledNow_ && component->firstFrameDone_ && component->enabledInPass_ != pass) {
            (component->*CALL)();
        }
    }
    runningPass_ = outerPass;
}

// Runs in order of registration. Unlike a component, a system added during its own phase still
// runs in it, since the size is read again each time.
void World::RunSystems(WorldPhase phase, float deltaTime) {
    // Systems may be added by the game while a phase runs; index so the list may grow.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i]->Phase() == phase) {
            systems_[i]->Run(deltaTime);
        }
    }
}

// Repeats until a round finds nothing due, so a Destroy without delay made by a destroy hook is
// carried out in the same call.
void World::ProcessDestruction() {
    // Destroy hooks may destroy more; those due now go in this same pass, in the order asked.
    std::vector<Ref<SceneObject>>& due = dueDestruction_;
    while (true) {
        due.clear();
        // The predicate also collects: it copies what is due into the list while removing it from
        // the queue. During shutdown, delays no longer count and everything is taken.
        std::erase_if(pendingDestruction_, [this, &due](const PendingDestruction& pending) {
            if (pending.dueTime > time_ + TIME_TOLERANCE && !shutDown_) {
                return false;
            }
            due.push_back(pending.object);
            return true;
        });
        if (due.empty()) {
            return;
        }
        for (const Ref<SceneObject>& reference : due) {
            // An earlier entry of this round may have destroyed it already, as part of a larger
            // tree or because it was queued twice.
            if (SceneObject* object = reference.Get(); object != nullptr && !object->destroyRequested_) {
                DestroyNow(*object);
            }
        }
    }
}

// Works in stages: mark and deactivate the subtree, run destroy hooks, reactivate what was moved
// out, then detach and retire the rest. Nothing is freed here, so pointers held by loops further
// up stay readable until Compact.
void World::DestroyNow(SceneObject& root) {
    // Leave the scene first: disable hooks run and routines stop as for a deactivation.
    std::vector<SceneObject*>& subtree = Scratch();
    auto collect = [&subtree](auto& self, SceneObject& object) -> void {
        object.destroyRequested_ = true;
        subtree.push_back(&object);
        for (SceneNode* child : object.node_.children_) {
            self(self, child->Object());
        }
    };
    collect(collect, root);
    UpdateActivation(root);

    // An object that a disable or destroy hook moved out of the dying tree before its turn survives
    // where it was put; everything else, in pre-order, gets its destroy hooks.
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        SceneObject& object = *subtree[i];
        const SceneNode* parent = object.node_.parent_;
        // Pre-order matters: a survivor's mark is cleared before its children are tested, so those
        // still under it survive with it.
        if (&object != &root && (parent == nullptr || !parent->Object().destroyRequested_)) {
            object.destroyRequested_ = false;
            continue;
        }
        object.Unsettle();
        // The size is read each time round, so components added by a destroy hook are handled too.
        for (std::size_t c = 0; c < object.components_.size(); ++c) {
            Component& component = *object.components_[c];
            if (component.created_ && !component.destroyed_) {
                // Set before the hook, so nested calls treat the component as gone. Routines are
                // stopped after it, to catch any the hook started.
                component.destroyed_ = true;
                component.OnDestroyed();
                routines_.StopAllOf(component);
            }
            // A component that was not created is marked as well, but gets no hook.
            component.destroyed_ = true;
        }
    }
    for (SceneObject* object : subtree) {
        if (!object->destroyRequested_) {
            // Deactivating the root may have switched the survivors off; now unmarked, they follow
            // their new parent again.
            UpdateActivation(*object);
        }
    }

    // Free what is still below the root.
    root.node_.DetachFromParent();
    // Collected anew, because the hooks may have moved objects out of the tree or into it.
    subtree.clear();
    collect(collect, root);
    // Pre-order read backwards retires children before their parents.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        SceneObject& object = **it;
        for (const auto& system : systems_) {
            system->OnObjectDestroyed(object);
        }
        for (const auto& component : object.components_) {
            routines_.StopAllOf(*component);
            for (std::size_t hook = 0; hook < hookLists_.size(); ++hook) {
                LeaveHookList(*component, hook);
            }
            component->EndLife();
        }
        if (object.node_.movedQueued_) {
            // The memory goes at Compact, so a node left in this list would dangle at the next
            // TakeMovedNodes.
            std::erase(movedNodes_, &object.node_);
            object.node_.movedQueued_ = false;
        }
        object.EndLife();
        // Moving the owner out leaves a null slot in objects_, which loops over it must skip.
        graveyard_.push_back(std::move(objects_[object.worldIndex_]));
        --objectCount_;
    }
    ReleaseScratch();
}

// Must be called after each change of enabledNow_ or firstFrameDone_, because passes trust these
// bytes and skip a component whose byte is 0.
void World::MarkHookReadiness(const Component& component) {
    const std::uint8_t ready = component.enabledNow_ && component.firstFrameDone_ ? 1 : 0;
    for (std::size_t hook = 0; hook < hookLists_.size(); ++hook) {
        if (const std::uint32_t index = component.hookListIndex_[hook];
            index != Component::NOT_IN_HOOK_LIST) {
            hookListReady_[hook][index] = ready;
        }
    }
}

void World::LeaveHookList(Component& component, std::size_t hook) {
    std::uint32_t& index = component.hookListIndex_[hook];
    // Makes a second call do nothing, so that each hole is counted once.
    if (index != Component::NOT_IN_HOOK_LIST) {
        hookLists_[hook][index] = nullptr;
        hookListReady_[hook][index] = 0;
        index = Component::NOT_IN_HOOK_LIST;
        ++hookListHoles_[hook];
    }
}

void World::Compact() {
    // Lists shrink only when half of them is holes, so the work of closing them is paid for by the
    // removals that made them.
    constexpr std::size_t FEW_HOLES = 64;
    for (std::size_t hook = 0; hook < hookLists_.size(); ++hook) {
        std::vector<Component*>& list = hookLists_[hook];
        // Of 200 entries, 90 holes stay and 100 are closed; up to 64 holes stay however short the
        // list.
        if (hookListHoles_[hook] <= FEW_HOLES || 2 * hookListHoles_[hook] < list.size()) {
            continue;
        }
        std::vector<std::uint8_t>& ready = hookListReady_[hook];
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Entries slide down in place and keep their order. The write position is never ahead
            // of the read position, and each component learns its new index for MarkHookReadiness
            // and LeaveHookList.
            if (list[i] != nullptr) {
                list[kept] = list[i];
                ready[kept] = ready[i];
                list[kept]->hookListIndex_[hook] = static_cast<std::uint32_t>(kept);
                ++kept;
            }
        }
        list.resize(kept);
        ready.resize(kept);
        hookListHoles_[hook] = 0;
    }
    graveyard_.clear();
    // With 100 live objects, 264 slots are left as they are and 265 are closed up.
    if (objects_.size() > 2 * objectCount_ + FEW_HOLES) {
        std::erase(objects_, nullptr);
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            objects_[i]->worldIndex_ = i;
        }
    }
}

void World::Shutdown() {
    if (shutDown_) {
        return;
    }
    // Set first: a repeated call returns at once, Tick does nothing more, and ProcessDestruction
    // ignores remaining delays.
    shutDown_ = true;
    const RunningScope running(*this);
    // Destroy hooks may make new objects (a singleton asked for late); a few rounds take those too.
    for (int round = 0; round < 8 && objectCount_ > 0; ++round) {
        // RootObjects gives a separate list, so hooks may add objects during the loop. A root
        // destroyed earlier in the round is still allocated in the graveyard, so its pointer can
        // be examined. The limit on rounds ends the loop even if hooks keep making objects.
        for (SceneObject* root : RootObjects()) {
            Ref<SceneObject> alive(root);
            if (alive && !root->destroyRequested_) {
                DestroyNow(*root);
            }
        }
        ProcessDestruction();
    }
    pendingDestruction_.clear();
    Compact();
    routines_.StopAll();
    // Counted before the attempt, so the error can tell how many keys were waiting.
    const std::size_t unsavedKeys = preferences_->UncommittedKeyCount();
    try {
        preferences_->Commit();
    } catch (const SaveFileError& error) {
        // If earlier frames failed, the loss starts at the last good one: saved up to 61.5 s and
        // shut down at 75 s, the text reports 13.50 s of play. Otherwise the span is zero.
        const double since = saveFailing_ ? savedUpTo_ : time_;
        throw SaveFileError(error.File(),
                            error.Problem() + "; progress since " + SecondsText(since) + " was not saved: " +
                                std::to_string(unsavedKeys) + (unsavedKeys == 1 ? " key" : " keys") +
                                " changed in the last " + SecondsText(time_ - since) + " of play",
                            error.Reason());
    }
}

// Looks through the objects in creation order and returns the first match, inactive objects
// included; those outside the scene are passed over.
SceneObject* World::FindObject(const std::string& name) const {
    for (const auto& object : objects_) {
        if (object != nullptr && object->inScene_ && object->name_ == name) {
            return object.get();
        }
    }
    return nullptr;
}

// Includes roots outside the scene, so Shutdown destroys templates too.
std::vector<SceneObject*> World::RootObjects() const {
    std::vector<SceneObject*> roots;
    for (const auto& object : objects_) {
        if (object != nullptr && object->node_.parent_ == nullptr) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

}  // namespace engine
