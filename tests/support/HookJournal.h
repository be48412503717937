#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace testing_support {

// Shared list of "Object:hook" entries, written by Recorder components.
struct HookJournal {
    std::vector<std::string> entries;
    std::vector<std::string> Take() { return std::exchange(entries, {}); }
};

// Records every hook it receives in a journal; optional actions let a test act from inside hooks.
class Recorder : public engine::Component {
public:
    Recorder() = default;
    explicit Recorder(HookJournal* journal) : journal(journal) {}

    HookJournal* journal = nullptr;
    std::function<void(Recorder&)> onCreate;
    std::function<void(Recorder&)> onFrame;
    std::function<void(Recorder&)> onDestroyed;

protected:
    void OnCreate() override { Note("create", onCreate); }
    void OnEnabled() override { Note("enable"); }
    void OnDisabled() override { Note("disable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame", onFrame); }
    void OnAfterFrame() override { Note("after"); }
    void OnDestroyed() override { Note("destroy", onDestroyed); }

private:
    void Note(const char* hook, const std::function<void(Recorder&)>& action = {}) {
        if (journal != nullptr) {
            journal->entries.push_back(Object().Name() + ":" + hook);
        }
        if (action) {
            action(*this);
        }
    }
};

// Registers Recorder with a world so that trees holding it can be instantiated there; the copy
// keeps the journal.
void RegisterRecorder(engine::World& world);

}  // namespace testing_support
