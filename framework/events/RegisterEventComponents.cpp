#include "framework/events/RegisterEventComponents.h"

#include "engine/level/types/TypeRegistry.h"
#include "framework/events/EventController.h"

namespace framework {

void RegisterEventComponents(engine::types::TypeRegistry& registry) {
    registry.Component<EventController>("EventController");
}

}  // namespace framework
