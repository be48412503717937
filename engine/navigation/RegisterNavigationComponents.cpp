#include "engine/navigation/RegisterNavigationComponents.h"

#include "engine/level/TypeRegistry.h"
#include "engine/navigation/NavAgent.h"

namespace engine {

void RegisterNavigationComponents(level::TypeRegistry& registry) {
    registry.Component<NavAgent>("NavAgent")
        .Field("speed", &NavAgent::speed)
        .Field("angularSpeed", &NavAgent::angularSpeed)
        .Field("stoppingDistance", &NavAgent::stoppingDistance);
}

}  // namespace engine
