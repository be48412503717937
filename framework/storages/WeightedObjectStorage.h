#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/storages/WeightedStorage.h"

namespace framework {

// A storage of object templates, drawn by weight.
class WeightedObjectStorage : public WeightedStorage<engine::Ref<engine::SceneObject>> {};

}  // namespace framework
