// Fuzz target: the bytes are a script of writes, deletes, commits and reopenings of a save. After every
// reopening the save holds exactly what was committed, and nothing of what was not.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/log/SilentLogSink.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using Value = engine::PreferenceStore::Value;

void Require(bool holds) {
    if (!holds) {
        // A trap ends the process at once, also in builds where assert is compiled out, so the
        // fuzzer records the input as a crash.
        __builtin_trap();
    }
}

// What a value reads back as: a float that is not finite in single precision reads as 0.
Value AsRead(const Value& value) {
    if (const float* number = std::get_if<float>(&value); number != nullptr && !std::isfinite(*number)) {
        return 0.0f;
    }
    return value;
}

bool Same(const Value& a, const Value& b) {
    // The kind must match before the value does: an int 0 and a float 0.0 are different saves.
    if (a.index() != b.index()) {
        return false;
    }
    if (const float* x = std::get_if<float>(&a)) {
        // Float equality is enough here: AsRead has already turned NaN into 0, and -0.0 counts as
        // equal to 0.0.
        return *x == std::get<float>(b);
    }
    return a == b;
}

std::string Key(FuzzedDataProvider& input) {
    static const char* const KNOWN[] = {
        "GoldCount", "StackCapacity",      "UnlockableArea_0", "UnlockableAreaProgress_0",
        "",          "station.write-check"};
    // About half the keys come from the short list, so a script often writes, overwrites and
    // deletes the same key. The others are up to 40 arbitrary bytes.
    if (input.ConsumeBool()) {
        return KNOWN[input.ConsumeIntegralInRange<std::size_t>(0, std::size(KNOWN) - 1)];
    }
    return input.ConsumeRandomLengthString(40);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::SilentLogSink quiet;
    // The process id keeps fuzzers running in parallel out of each other's folders; the folder is
    // emptied for each input so that no save carries over.
    static const fs::path folder =
        fs::temp_directory_path() / ("station-fuzz-trip-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "save.sqlite";

    FuzzedDataProvider input(data, size);
    // This is the model of what the file must hold. Changes gather in pending, where an empty
    // optional stands for a deletion, and move here on a commit.
    std::map<std::string, Value> committed;
    std::map<std::string, std::optional<Value>> pending;
    std::set<std::string> touched;
    auto store = std::make_unique<engine::SqlitePreferenceStore>(file);
    while (input.remaining_bytes() > 0) {
        // Keys are noted at the start of the next step, before a commit or a reopening clears
        // pending. That way keys whose writes were dropped are still checked for absence later.
        for (const auto& [key, value] : pending) {
            touched.insert(key);
        }
        switch (input.ConsumeIntegralInRange(0, 6)) {
            case 0: {
                const std::string key = Key(input);
                const int value = input.ConsumeIntegral<int>();
                store->SetInt(key, value);
                pending[key] = Value(value);
                break;
            }
            case 1: {
                const std::string key = Key(input);
                const float value = input.ConsumeFloatingPoint<float>();
                store->SetFloat(key, value);
                pending[key] = Value(value);
                break;
            }
            case 2: {
                const std::string key = Key(input);
                std::string value = input.ConsumeRandomLengthString(200);
                store->SetString(key, value);
                pending[key] = Value(std::move(value));
                break;
            }
            case 3: {
                const std::string key = Key(input);
                store->DeleteKey(key);
                pending[key] = std::nullopt;
                break;
            }
            case 4:
                store->Commit();
                for (auto& [key, value] : pending) {
                    if (value) {
                        // The model stores what a read will return, not what was written: an
                        // infinite float is kept as 0.
                        committed[key] = AsRead(*value);
                    } else {
                        committed.erase(key);
                    }
                }
                pending.clear();
                break;
            case 5:
                store->DeleteAll();
                // Deleting everything is itself pending until a commit. Committed keys get a
                // deletion entry, and writes not yet committed are turned into deletions too, so a
                // reopening before the commit brings the committed values back.
                for (const auto& [key, value] : committed) {
                    pending[key] = std::nullopt;
                }
                for (auto& [key, value] : pending) {
                    value = std::nullopt;
                }
                break;
            default: {
                // The old store must be closed before the new one opens the file; assigning
                // directly would construct the second while the first still had it open.
                store.reset();
                pending.clear();
                store = std::make_unique<engine::SqlitePreferenceStore>(file);
                for (const auto& [key, value] : committed) {
                    const std::optional<engine::ValueKind> kind = store->KindOf(key);
                    // The variant's order (int, float, string) has to match the numbering of
                    // ValueKind, because the two are compared as plain numbers.
                    Require(kind && static_cast<std::size_t>(*kind) == value.index());
                    const Value read = value.index() == 0   ? Value(store->Int(key))
                                       : value.index() == 1 ? Value(store->Float(key))
                                                            : Value(store->String(key));
                    Require(Same(read, value));
                }
                for (const std::string& key : touched) {
                    // This checks both directions: a committed key must exist, and a key that was
                    // deleted or never committed must not.
                    Require(committed.contains(key) == store->HasKey(key));
                }
                break;
            }
        }
    }
    return 0;
}
