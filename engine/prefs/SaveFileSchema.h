#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/prefs/ValueKind.h"

namespace engine {

// The layout of a save file: `station_meta(key, value)` marks the file as ours and carries its format
// version; `prefs(key, kind, value)` holds one preference a row.
class SaveFileSchema {
public:
    static constexpr std::string_view FORMAT = "station-save";
    static constexpr std::string_view VERSION = "1";

    // Creates an empty save at `file`, and the folders it needs. Built under another name and renamed into
    // place, so that a run killed half-way never leaves a half-made save behind. Throws SaveFileError.
    static void Create(const std::filesystem::path& file);

    // The number stored in prefs.kind; part of the file format, so never renumber.
    static std::int64_t KindCode(ValueKind kind);
    static std::optional<ValueKind> KindFromCode(std::int64_t code);
};

}  // namespace engine
