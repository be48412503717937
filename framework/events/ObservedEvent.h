#pragma once

#include <any>
#include <memory>
#include <optional>

#include "engine/level/types/FieldKind.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/ObservedEventType.h"

namespace engine::types {
class TypeTable;
}

namespace framework {

// A bus event that something waits for, and what its payload must hold, if anything. Level data
// writes the event's name, or {"event": NAME, "payload": VALUE} for one payload only:
// AreaUnlocked takes an object, one of the bought area's targets; InputPanelToggled and
// FuelJobToggled take true or false. Other events carry nothing to tell one raise from another.
struct ObservedEvent {
    ObservedEventType type = ObservedEventType::LevelInitialized;
    engine::Ref<engine::SceneObject> payloadObject;
    std::optional<bool> payloadValue;

    // Whether a raise of `type` with `payload` is one this waits for.
    bool Matches(const std::any& payload) const;

    static std::shared_ptr<const engine::types::FieldKind> LevelKind(engine::types::TypeTable& table);
};

}  // namespace framework
