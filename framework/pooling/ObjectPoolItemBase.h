#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace framework {

// Editor data of one pool: the template to copy and how many copies to make.
struct ObjectPoolItemBase {
    engine::Ref<engine::SceneObject> pooledObject;
    int pooledAmount = 0;
};

}  // namespace framework
