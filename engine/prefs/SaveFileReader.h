#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// Checks that a file is a Station save of a version we know and reads its preferences. Only reads: the
// file, and the folder it is in, are left exactly as they were, also when the file is rejected. A float
// that is not finite in single precision reads as 0, with one log line.
class SaveFileReader {
public:
    using Entry = std::pair<std::string, PreferenceStore::Value>;

    // Throws SaveFileError saying what is wrong with the file, or with a journal file beside it.
    static std::vector<Entry> Read(const std::filesystem::path& file);

    struct Salvage {
        std::vector<Entry> entries;
        // Rows whose key or value made no sense.
        int skipped = 0;
        // Reading stopped at a page that could not be read; rows beyond it are lost.
        bool cutShort = false;
    };

    // What can still be read of a damaged save: every row whose key, kind and value make sense (an int
    // stored as a whole real reads as the int), with or without the file's own header versions, indices
    // and layout. Only reads, and never throws for what the file holds.
    static Salvage ReadWhatCanBeRead(const std::filesystem::path& file);

    // Throws SaveFileError unless the file is marked as a Station save, of any version and damaged or not
    // beyond its marker. Reads the file alone, as it lies on disk, whatever journal files are beside it.
    static void CheckMarker(const std::filesystem::path& file);
};

}  // namespace engine
