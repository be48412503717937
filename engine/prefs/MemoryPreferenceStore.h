#pragma once

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// A preference store that keeps nothing beyond its own lifetime, for tests. Counts commits so that tests
// can check when the game commits.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    int CommitCount() const { return commitCount_; }

private:
    void WriteChanges(std::span<const Change> changes) override;

    int commitCount_ = 0;
};

}  // namespace engine
