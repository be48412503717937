#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/pooling/ObjectPoolItemBase.h"

namespace framework {

// One pool of the pool controller: its copies are placed under the node of `parent` (at the scene
// root when none).
struct PoolItem : ObjectPoolItemBase {
    engine::Ref<engine::SceneObject> parent;
};

}  // namespace framework
