/*
 * Keeps a level's data together with its component types, and builds it into a world on request.
 */
#include "engine/level/CheckedLevel.h"

#include "engine/level/LevelBuilder.h"
#include "engine/level/LevelData.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"

namespace engine::level {

CheckedLevel::CheckedLevel(LevelData data, std::shared_ptr<const ComponentTypes> componentTypes)
    : data_(std::make_unique<LevelData>(std::move(data))), componentTypes_(std::move(componentTypes)) {}
// The move operations and destructor are defined here because the header only declares LevelData,
// and unique_ptr needs the full type to delete it.
CheckedLevel::CheckedLevel(CheckedLevel&&) noexcept = default;
CheckedLevel& CheckedLevel::operator=(CheckedLevel&&) noexcept = default;
CheckedLevel::~CheckedLevel() = default;

std::size_t CheckedLevel::ObjectCount() const {
    return data_->SceneObjectCount();
}
std::size_t CheckedLevel::TemplateCount() const {
    return data_->templates.size();
}
std::size_t CheckedLevel::AssetCount() const {
    return data_->assets.size();
}

LoadedLevel CheckedLevel::Build(World& world) const {
    // The builder receives only the data and the world, so the level's types are added to the
    // world first.
    world.ComponentTypes().Add(*componentTypes_);
    return LevelBuilder(*data_, world).Build();
}

}  // namespace engine::level
