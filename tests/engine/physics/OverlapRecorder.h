#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/TriggerListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace physics_test {

// Writes "Own:Enter:Other" lines (Enter, Leave, Begin, End) for every overlap event it hears; an
// optional action lets a test change the scene from inside the callback.
class OverlapRecorder : public engine::Component,
                        public engine::TriggerListener,
                        public engine::ContactListener {
public:
    explicit OverlapRecorder(std::vector<std::string>* journal) : journal_(journal) {}

    std::function<void(const std::string& what, engine::Collider& other)> action;

    void OnTriggerEnter(engine::Collider& other) override { Note("Enter", other); }
    void OnTriggerLeave(engine::Collider& other) override { Note("Leave", other); }
    void OnContactBegin(engine::Collider& other) override { Note("Begin", other); }
    void OnContactEnd(engine::Collider& other) override { Note("End", other); }

private:
    void Note(const std::string& what, engine::Collider& other) {
        journal_->push_back(Object().Name() + ":" + what + ":" + other.Object().Name());
        if (action) {
            action(what, other);
        }
    }

    std::vector<std::string>* journal_;
};

}  // namespace physics_test
