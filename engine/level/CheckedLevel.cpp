/*
 * Owns the parsed level data and gives it to a new LevelBuilder for each build, so one checked
 * level can be built repeatedly.
 */
#include "engine/level/CheckedLevel.h"

#include "engine/level/LevelBuilder.h"
#include "engine/level/LevelData.h"

namespace engine::level {

CheckedLevel::CheckedLevel(LevelData data) : data_(std::make_unique<LevelData>(std::move(data))) {}
// Defaulted here, where LevelData is complete, as unique_ptr needs to delete it. A moved-from
// level holds no data and must not be asked for counts or built.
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
    return LevelBuilder(*data_, world).Build();
}

}  // namespace engine::level
