/*
 * Enters the navigation agent in the type registry under its name, then ties three of its members
 * to named fields, each declared with the non-negative range.
 */
#include "engine/navigation/RegisterNavigationComponents.h"

#include "engine/level/types/TypeRegistry.h"
#include "engine/navigation/NavAgent.h"

namespace engine {

void RegisterNavigationComponents(types::TypeRegistry& registry) {
    registry.Component<NavAgent>("NavAgent")
        .Field("speed", &NavAgent::speed, types::FieldRange::NonNegative)
        .Field("angularSpeed", &NavAgent::angularSpeed, types::FieldRange::NonNegative)
        .Field("stoppingDistance", &NavAgent::stoppingDistance, types::FieldRange::NonNegative);
}

}  // namespace engine
