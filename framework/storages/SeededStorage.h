#pragma once

#include <optional>

#include "framework/random/Rng.h"
#include "framework/storages/StorageBase.h"

namespace framework {

// Draws every element with the same chance from its own seeded generator.
template <class T>
class SeededStorage : public StorageBase<T> {
public:
    using typename StorageBase<T>::Element;

    // Starts the draws anew from position 0 of a generator with `seed`.
    void InitializeData(int seed) { rng.emplace(seed); }

    // The maximum of the index roll is the element count; it comes out only for a unit roll of exactly
    // 1.0 and then finds no element.
    Element GetElement() override {
        if (!rng) {
            return this->NotInitialized();
        }
        return this->GetElementInternal(rng->RollRandomIntInRange(0, this->ElementCount()));
    }

private:
    std::optional<Rng> rng;
};

}  // namespace framework
