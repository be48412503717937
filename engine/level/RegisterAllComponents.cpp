#include "engine/level/RegisterAllComponents.h"

#include "engine/camera/RegisterCameraComponents.h"
#include "engine/level/TypeRegistry.h"
#include "engine/ui/RegisterUiComponents.h"
#include "framework/RegisterFrameworkComponents.h"

namespace engine::level {

void RegisterAllComponents(TypeRegistry& registry) {
    // One call per folder, each in its own file next to the types it registers; bases before
    // the folders that derive from them (engine, framework, game, ui).
    RegisterCameraComponents(registry);
    RegisterUiComponents(registry);
    framework::RegisterFrameworkComponents(registry);
    registry.Verify();
}

}  // namespace engine::level
