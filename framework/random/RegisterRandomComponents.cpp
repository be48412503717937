/*
 * Registers the three random descriptors through one template, since they share the fields of
 * AbstractRandomData and differ only in the type of the bounds.
 */
#include "framework/random/RegisterRandomComponents.h"

#include <string>
#include <utility>

#include "engine/level/types/TypeRegistry.h"
#include "framework/random/RandomFloatData.h"
#include "framework/random/RandomIntData.h"
#include "framework/random/RandomVector3Data.h"

namespace framework {

namespace {

template <class Data>
void RegisterRandomData(engine::types::TypeRegistry& registry, std::string name) {
    // The generator is private and not registered: a descriptor starts without one, and Rng()
    // makes it from `seed` on first use.
    registry.Record<Data>(std::move(name))
        .Field("useSeed", &Data::useSeed)
        .Field("seed", &Data::seed)
        .Field("minValue", &Data::minValue)
        .Field("maxValue", &Data::maxValue);
}

}  // namespace

void RegisterRandomComponents(engine::types::TypeRegistry& registry) {
    RegisterRandomData<RandomFloatData>(registry, "RandomFloatData");
    RegisterRandomData<RandomIntData>(registry, "RandomIntData");
    RegisterRandomData<RandomVector3Data>(registry, "RandomVector3Data");
}

}  // namespace framework
