/*
 * Registers the storages as named records with their authored lists but not their generator, so
 * InitializeData has to run before GetElement can draw.
 */
#include "framework/storages/RegisterStorageComponents.h"

#include <string>
#include <utility>

#include "engine/level/types/TypeRegistry.h"
#include "framework/storages/StringSeededStorage.h"
#include "framework/storages/StringWeightedStorage.h"
#include "framework/storages/WeightedObjectStorage.h"

namespace framework {

namespace {

template <class Storage>
void RegisterWeightedStorage(engine::types::TypeRegistry& registry, std::string name) {
    // `percentages` runs parallel to `elements`. With weights 30 and 70, a roll of 30 gives the
    // first element; a roll of 50 leaves 20 and gives the second.
    registry.Record<Storage>(std::move(name))
        .NamedBy(&Storage::name)
        .Field("elements", &Storage::elements)
        .Field("percentages", &Storage::percentages);
}

}  // namespace

void RegisterStorageComponents(engine::types::TypeRegistry& registry) {
    registry.Record<StringSeededStorage>("StringSeededStorage")
        .NamedBy(&StringSeededStorage::name)
        .Field("elements", &StringSeededStorage::elements);
    RegisterWeightedStorage<StringWeightedStorage>(registry, "StringWeightedStorage");
    RegisterWeightedStorage<WeightedObjectStorage>(registry, "WeightedObjectStorage");
}

}  // namespace framework
