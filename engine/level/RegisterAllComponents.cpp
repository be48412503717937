#include "engine/level/RegisterAllComponents.h"

#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/camera/RegisterCameraComponents.h"
#include "engine/level/TypeRegistry.h"
#include "engine/navigation/RegisterNavigationComponents.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/ui/RegisterUiComponents.h"
#include "framework/RegisterFrameworkComponents.h"
#include "game/RegisterGameComponents.h"
#include "ui/RegisterUiComponents.h"

namespace engine::level {

void RegisterAllComponents(TypeRegistry& registry) {
    // One call per folder, each next to the types it registers; bases before the folders that
    // derive from them.
    RegisterCameraComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterNavigationComponents(registry);
    RegisterAnimationComponents(registry);
    RegisterUiComponents(registry);
    RegisterRenderComponents(registry);
    framework::RegisterFrameworkComponents(registry);
    game::RegisterGameComponents(registry);
    game::RegisterUiComponents(registry);
    registry.Verify();
}

}  // namespace engine::level
