#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// Two groups of objects of which one stands at a time: the disabled ones while the replacement is
// off, the enabled ones while it is on.
struct ReplacedObjectData {
    std::vector<engine::Ref<engine::SceneObject>> disabledObjects;
    std::vector<engine::Ref<engine::SceneObject>> enabledObjects;

    void ToggleReplacement(bool value) const {
        for (const auto& object : disabledObjects) {
            if (object) {
                object->SetActive(!value);
            }
        }
        for (const auto& object : enabledObjects) {
            if (object) {
                object->SetActive(value);
            }
        }
    }
};

}  // namespace game
