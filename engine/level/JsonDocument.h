#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/level/Json.h"

namespace engine::level {

class Diagnostics;

// Parses the text of a level file, reporting malformed JSON with its line and column and every
// key that appears twice in one object (the JSON library would silently keep the last). Costs no
// more than the library's own ordered parse: see LevelBench.
class JsonDocument {
public:
    static std::optional<Json> Parse(std::string_view text, Diagnostics& diagnostics);
};

}  // namespace engine::level
