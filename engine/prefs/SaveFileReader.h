#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// Checks that a file is a Station save of a version we know and reads its preferences. Only reads: the
// file, and the folder it is in, are left exactly as they were, also when the file is rejected.
class SaveFileReader {
public:
    using Entry = std::pair<std::string, PreferenceStore::Value>;

    // Throws SaveFileError saying what is wrong with the file.
    static std::vector<Entry> Read(const std::filesystem::path& file);
};

}  // namespace engine
