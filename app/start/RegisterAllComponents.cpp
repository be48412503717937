#include "app/start/RegisterAllComponents.h"

#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/camera/RegisterCameraComponents.h"
#include "engine/level/types/TypeRegistry.h"
#include "engine/navigation/RegisterNavigationComponents.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/ui/RegisterUiComponents.h"
#include "framework/RegisterFrameworkComponents.h"
#include "game/RegisterGameComponents.h"
#include "ui/RegisterUiComponents.h"

namespace app {

void RegisterAllComponents(engine::types::TypeRegistry& registry) {
    // One call per folder, each next to the types it registers; bases before the folders that
    // derive from them.
    engine::RegisterCameraComponents(registry);
    engine::RegisterPhysicsComponents(registry);
    engine::RegisterNavigationComponents(registry);
    engine::RegisterAnimationComponents(registry);
    engine::RegisterUiComponents(registry);
    engine::RegisterRenderComponents(registry);
    framework::RegisterFrameworkComponents(registry);
    game::RegisterGameComponents(registry);
    game::RegisterUiComponents(registry);
    registry.Verify();
}

}  // namespace app
