/*
 * Makes the same name-only RoutineHost entry that RegisterFrameworkComponents makes among its own.
 */
#include "framework/core/RegisterCoreComponents.h"

#include "engine/level/types/TypeRegistry.h"
#include "framework/core/RoutineHost.h"

namespace framework {

void RegisterCoreComponents(engine::types::TypeRegistry& registry) {
    registry.Component<RoutineHost>("RoutineHost");
}

}  // namespace framework
