#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/prefs/ValueKind.h"

namespace engine {

// Ints, floats and texts by key. Reads and writes work on memory; Commit() hands everything written or
// deleted since the last commit to the backing store as one unit. Reading a key stored as another kind
// gives the default (KindOf tells the caller why).
class PreferenceStore {
public:
    // Alternatives in ValueKind order.
    using Value = std::variant<std::int32_t, float, std::string>;

    // One key written or deleted since the last commit; `value` is null for a deleted key.
    struct Change {
        std::string_view key;
        const Value* value;
    };

    virtual ~PreferenceStore() = default;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int Int(const std::string& key, int defaultValue = 0) const;
    float Float(const std::string& key, float defaultValue = 0.0f) const;
    std::string String(const std::string& key, std::string defaultValue = "") const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);

    bool HasKey(const std::string& key) const;
    // The kind stored under the key, or none when the key is missing.
    std::optional<ValueKind> KindOf(const std::string& key) const;

    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Persists the writes made since the last commit as one unit. When the backing store throws, the
    // writes stay pending and the next Commit tries them again.
    void Commit();
    bool HasUncommittedChanges() const { return !changedKeys_.empty(); }
    // The keys written or deleted since the last commit that went through.
    std::size_t UncommittedKeyCount() const { return changedKeys_.size(); }

protected:
    PreferenceStore() = default;

    // Fills the store from its backing store; not a change to commit.
    void Restore(std::string key, Value value);
    // Writes the changes in one unit, or throws and writes none of them. Called on every Commit, also
    // with no changes.
    virtual void WriteChanges(std::span<const Change> changes) = 0;

private:
    template <typename T>
    const T* Find(const std::string& key) const;
    void Set(const std::string& key, Value value);

    std::unordered_map<std::string, Value> values_;
    // Ordered so that a commit writes its keys in a repeatable order.
    std::set<std::string, std::less<>> changedKeys_;
};

}  // namespace engine
