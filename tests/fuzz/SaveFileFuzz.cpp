// Fuzz target: any bytes as a save file. Opening refuses them and leaves every byte and the folder as they
// were, or opens a save that then takes a write and reads it back; a damaged save that is repaired is
// moved aside unchanged and a sound new save takes its place.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/log/SilentLogSink.h"
#include "engine/prefs/SaveFileError.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path path = fs::temp_directory_path() / ("station-fuzz-save-" + std::to_string(getpid()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Names() {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder())) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

void Require(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

// A save that opened takes a write of each kind and gives it back after closing.
void RequireWritable(const fs::path& file) {
    {
        engine::SqlitePreferenceStore store(file);
        store.SetInt("FuzzInt", 7);
        store.SetFloat("FuzzFloat", 0.25f);
        store.SetString("FuzzText", "fuzz");
        store.Commit();
    }
    engine::SqlitePreferenceStore store(file);
    Require(store.Int("FuzzInt") == 7 && store.Float("FuzzFloat") == 0.25f &&
            store.String("FuzzText") == "fuzz");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::SilentLogSink quiet;
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    const fs::path file = Folder() / "save.sqlite";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary) << bytes;
    const std::set<std::string> names = Names();

    try {
        engine::SqlitePreferenceStore store(file);
    } catch (const engine::SaveFileError& refused) {
        Require(Bytes(file) == bytes && Names() == names);
        if (refused.Reason() != engine::SaveFileError::Cause::Damaged) {
            return 0;
        }
        try {
            engine::SqlitePreferenceStore repaired(
                file, engine::SqlitePreferenceStore::IfDamaged::StartFromWhatCanBeRead);
        } catch (const engine::SaveFileError&) {
            // Refused even so (a disk that is full, say): left as it was.
            Require(Bytes(file) == bytes);
            return 0;
        }
        std::set<std::string> after = Names();
        after.erase("save.sqlite");
        Require(after.size() == 1 && Bytes(Folder() / *after.begin()) == bytes);
    }
    RequireWritable(file);
    return 0;
}
