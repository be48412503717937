#include "engine/level/LevelLoader.h"

#include "engine/level/Diagnostics.h"
#include "engine/level/LevelBuilder.h"
#include "engine/level/LevelLoadError.h"
#include "engine/level/LevelParser.h"

namespace engine::level {

LevelCheck LevelLoader::Check(const LevelText& text) const {
    Diagnostics diagnostics(text.name);
    const std::optional<LevelData> data = LevelParser(registry_, diagnostics).Parse(text.content);
    LevelCheck check;
    check.errors = diagnostics.Lines();
    if (data) {
        check.objects = data->SceneObjectCount();
        check.templates = data->templates.size();
        check.assets = data->assets.size();
    }
    return check;
}

LoadedLevel LevelLoader::Load(const LevelText& text, World& world) const {
    Diagnostics diagnostics(text.name);
    const std::optional<LevelData> data = LevelParser(registry_, diagnostics).Parse(text.content);
    if (!data) {
        throw LevelLoadError(diagnostics.Lines());
    }
    return LevelBuilder(*data, world).Build();
}

}  // namespace engine::level
