#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/log/Log.h"
#include "framework/random/Rng.h"
#include "framework/storages/StorageBase.h"

namespace framework {

// Draws by weight: `percentages[i]` is the chance of `elements[i]` in percent. A roll on the boundary
// between two elements goes to the earlier one. An element without a weight counts as weight 0.
template <class T>
class WeightedStorage : public StorageBase<T> {
public:
    using typename StorageBase<T>::Element;

    std::vector<float> percentages;

    // Starts the draws anew from position 0 of a generator with `seed`.
    void InitializeData(int seed) { rng.emplace(seed); }

    Element GetElement() override {
        if (!rng) {
            return this->NotInitialized();
        }
        float roll = rng->RollRandomFloatInRange(0, 100);
        for (int i = 0; i < this->ElementCount(); ++i) {
            const float weight = WeightOf(i);
            if (roll <= weight) {
                return this->GetElementInternal(i);
            }
            roll -= weight;
        }
        engine::Log::Error("Unexpected element returned");
        return {};
    }

private:
    float WeightOf(int i) const {
        const auto index = static_cast<std::size_t>(i);
        return index < percentages.size() ? percentages[index] : 0.0f;
    }

    std::optional<Rng> rng;
};

}  // namespace framework
