#pragma once

#include "engine/scene/SceneNode.h"
#include "framework/pooling/ObjectPoolItemBase.h"

namespace framework {

// One pool of the pool controller: its copies are placed under `parent` (at the scene root when none).
struct PoolItem : ObjectPoolItemBase {
    engine::SceneNode* parent = nullptr;
};

}  // namespace framework
