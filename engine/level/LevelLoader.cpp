/*
 * Runs the parser and turns its outcome into an exception, a report or a built level. Read does
 * the parsing for the other two methods, so all three apply the same checks.
 */
#include "engine/level/LevelLoader.h"

#include "engine/level/Diagnostics.h"
#include "engine/level/LevelLoadError.h"
#include "engine/level/LevelParser.h"
#include "engine/level/types/TypeRegistry.h"

namespace engine::level {

CheckedLevel LevelLoader::Read(const LevelText& text) const {
    Diagnostics diagnostics(text.name);
    std::optional<LevelData> data = LevelParser(registry_, diagnostics).Parse(text.content);
    if (!data) {
        throw LevelLoadError(diagnostics.Lines());
    }
    return CheckedLevel(std::move(*data), registry_.ComponentTable());
}

LevelCheck LevelLoader::Check(const LevelText& text) const {
    LevelCheck check;
    // The sizes stay 0 when Read throws, and exceptions of other kinds pass through to the caller.
    try {
        const CheckedLevel level = Read(text);
        check.objects = level.ObjectCount();
        check.templates = level.TemplateCount();
        check.assets = level.AssetCount();
    } catch (const LevelLoadError& error) {
        check.errors = error.Lines();
    }
    return check;
}

LoadedLevel LevelLoader::Load(const LevelText& text, World& world) const {
    return Read(text).Build(world);
}

}  // namespace engine::level
