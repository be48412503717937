/*
 * Keeps preferences in memory as a map from key to variant, beside an ordered set of the keys
 * touched since the last commit. Setters and deletes update both, while reads look only at the
 * map. Commit pairs each touched key with its present value and passes the list to the derived
 * class's WriteChanges, so several writes to one key arrive as a single change.
 */
#include "engine/prefs/PreferenceStore.h"

#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// KindOf reads the kind straight from the variant's index.
template <ValueKind kind, typename T>
constexpr bool KIND_HOLDS =
    std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(kind), PreferenceStore::Value>, T>;
static_assert(KIND_HOLDS<ValueKind::Int, std::int32_t> && KIND_HOLDS<ValueKind::Float, float> &&
              KIND_HOLDS<ValueKind::Text, std::string>);

template <typename T>
const T* PreferenceStore::Find(const std::string& key) const {
    auto found = values_.find(key);
    // get_if gives null when the key holds another alternative, so a wrong kind and a missing key
    // look the same to the getters.
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int PreferenceStore::Int(const std::string& key, int defaultValue) const {
    const std::int32_t* value = Find<std::int32_t>(key);
    return value != nullptr ? *value : defaultValue;
}

float PreferenceStore::Float(const std::string& key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

std::string PreferenceStore::String(const std::string& key, std::string defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value != nullptr ? *value : std::move(defaultValue);
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    Set(key, static_cast<std::int32_t>(value));
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void PreferenceStore::SetString(const std::string& key, std::string value) {
    Set(key, std::move(value));
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

std::optional<ValueKind> PreferenceStore::KindOf(const std::string& key) const {
    auto found = values_.find(key);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return static_cast<ValueKind>(found->second.index());
}

void PreferenceStore::DeleteKey(const std::string& key) {
    // A key set and then deleted between two commits still goes out as a deletion.
    if (values_.erase(key) > 0) {
        changedKeys_.insert(key);
    }
}

void PreferenceStore::DeleteAll() {
    // Keys are marked first, while the map still names them.
    for (const auto& [key, value] : values_) {
        changedKeys_.insert(key);
    }
    values_.clear();
}

void PreferenceStore::Commit() {
    std::vector<Change> changes;
    changes.reserve(changedKeys_.size());
    for (const std::string& key : changedKeys_) {
        auto found = values_.find(key);
        // The change points into changedKeys_ and values_, so neither may be altered until
        // WriteChanges returns.
        changes.push_back({key, found == values_.end() ? nullptr : &found->second});
    }
    WriteChanges(changes);
    changedKeys_.clear();
}

void PreferenceStore::Restore(std::string key, Value value) {
    values_.insert_or_assign(std::move(key), std::move(value));
}

void PreferenceStore::Set(const std::string& key, Value value) {
    // Writing what a key already holds changes nothing to save.
    if (auto found = values_.find(key); found != values_.end() && found->second == value) {
        return;
    }
    values_.insert_or_assign(key, std::move(value));
    changedKeys_.insert(key);
}

}  // namespace engine
