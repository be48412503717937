#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// A part of the car model whose look switches to damaged while the car waits for its job.
struct ChangedCarPart {
    engine::Ref<engine::SceneObject> originalPart;
    engine::Ref<engine::SceneObject> damagedPart;
};

}  // namespace game
