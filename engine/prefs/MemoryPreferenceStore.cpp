/*
 * Counts every commit, even an empty one, and ignores the changes.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {

void MemoryPreferenceStore::WriteChanges(std::span<const Change>) {
    ++commitCount_;
}

}  // namespace engine
