#pragma once

#include <any>

#include "engine/level/types/LevelCallbackList.h"
#include "engine/scene/Component.h"
#include "framework/events/ObservedEvent.h"

namespace framework {

// Runs level data's calls whenever one bus event is raised (with the payload it asks for, if it
// asks for one): how a level lets a purchase shake the camera or a car's arrival sound its horn
// without code of its own. Subscribes on creation; an inactive or disabled reaction lets the
// events pass.
class EventReaction : public engine::Component {
public:
    ObservedEvent observedEvent;
    engine::types::LevelCallbackList reactions;

protected:
    void OnCreate() override;

private:
    void OnEventRaised(const std::any& payload);
};

}  // namespace framework
