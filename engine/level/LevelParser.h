#pragma once

#include <optional>
#include <string_view>

#include "engine/level/Json.h"
#include "engine/level/LevelData.h"

namespace engine::types {
class TypeRegistry;
}  // namespace engine::types

namespace engine::level {

class Diagnostics;
class JsonPlace;
class ReadContext;

// Reads a level file into checked data: the format, every object, component and field value,
// templates that contain themselves and every reference. Reports all problems it finds; returns
// the data only when there were none.
class LevelParser {
public:
    static constexpr std::string_view FORMAT = "station-level";
    static constexpr int VERSION = 1;

    LevelParser(const types::TypeRegistry& registry, Diagnostics& diagnostics);

    std::optional<LevelData> Parse(std::string_view text);

private:
    bool ReadHeader(const Json& document);
    void ReadAssets(const Json& assets, ReadContext& context);
    void ReadTemplates(const Json& templates, ReadContext& context);
    void ReadScene(const Json& scene, ReadContext& context);
    // A template root may leave out its name (it is named after the template), as a copy of a template may.
    std::optional<ObjectDef> ReadObject(const Json& value, const std::string& pointer, bool isTemplateRoot,
                                        ReadContext& context);
    void ReadComponents(const Json& value, const JsonPlace& place, ObjectDef& object, ReadContext& context);

    const types::TypeRegistry& registry_;
    Diagnostics& diagnostics_;
    LevelData data_;
};

}  // namespace engine::level
