#include "app/start/RegisterAllComponents.h"

#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/camera/RegisterCameraComponents.h"
#include "engine/level/types/TypeRegistry.h"
#include "engine/navigation/RegisterNavigationComponents.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/ui/RegisterUiComponents.h"
#include "framework/core/RegisterCoreComponents.h"
#include "framework/effects/RegisterEffectComponents.h"
#include "framework/events/RegisterEventComponents.h"
#include "framework/pooling/RegisterPoolingComponents.h"
#include "framework/random/RegisterRandomComponents.h"
#include "framework/storages/RegisterStorageComponents.h"
#include "game/areas/RegisterAreaComponents.h"
#include "game/cars/RegisterCarComponents.h"
#include "game/flow/RegisterFlowComponents.h"
#include "game/player/RegisterPlayerComponents.h"
#include "game/services/RegisterServiceComponents.h"
#include "ui/screen/RegisterScreenUiComponents.h"
#include "ui/world/RegisterWorldUiComponents.h"

namespace app {

void RegisterAllComponents(engine::types::TypeRegistry& registry) {
    // One call per folder that has types for level data, each file next to the types it registers;
    // in the layers' order and, inside a layer, in the folders' order, so that a base is registered
    // before the types that derive from it.
    engine::RegisterCameraComponents(registry);
    engine::RegisterPhysicsComponents(registry);
    engine::RegisterNavigationComponents(registry);
    engine::RegisterAnimationComponents(registry);
    engine::RegisterUiComponents(registry);
    engine::RegisterRenderComponents(registry);
    framework::RegisterCoreComponents(registry);
    framework::RegisterEventComponents(registry);
    framework::RegisterPoolingComponents(registry);
    framework::RegisterRandomComponents(registry);
    framework::RegisterStorageComponents(registry);
    framework::RegisterEffectComponents(registry);
    game::RegisterServiceComponents(registry);
    game::RegisterPlayerComponents(registry);
    game::RegisterAreaComponents(registry);
    game::RegisterCarComponents(registry);
    game::RegisterFlowComponents(registry);
    game::RegisterScreenUiComponents(registry);
    game::RegisterWorldUiComponents(registry);
    registry.Verify();
}

}  // namespace app
