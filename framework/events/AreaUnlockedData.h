#pragma once

#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace framework {

// Payload of AreaUnlocked: the objects the bought purchase area switches on.
struct AreaUnlockedData {
    explicit AreaUnlockedData(std::vector<engine::SceneObject*> purchasedAreaGOs)
        : purchasedAreaGOs(std::move(purchasedAreaGOs)) {}

    std::vector<engine::SceneObject*> purchasedAreaGOs;
};

}  // namespace framework
