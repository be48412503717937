#pragma once

#include <optional>

#include "framework/random/Rng.h"

namespace framework {

// A random value between two authored bounds. Values come from the platform's global random source,
// or, with `useSeed`, from a generator of the descriptor's own seeded with `seed`, which makes them
// reproducible. The generator is run-time state: a copy of a descriptor starts without one.
template <class T>
class AbstractRandomData {
public:
    bool useSeed = false;
    int seed = 0;
    T minValue{};
    T maxValue{};

    AbstractRandomData() = default;
    AbstractRandomData(const AbstractRandomData& other)
        : useSeed(other.useSeed), seed(other.seed), minValue(other.minValue), maxValue(other.maxValue) {}
    AbstractRandomData& operator=(const AbstractRandomData& other) {
        useSeed = other.useSeed;
        seed = other.seed;
        minValue = other.minValue;
        maxValue = other.maxValue;
        rng.reset();
        return *this;
    }
    virtual ~AbstractRandomData() = default;

    // The own generator, made from the current seed on first use.
    framework::Rng& Rng() {
        if (!rng) {
            rng.emplace(seed);
        }
        return *rng;
    }
    bool HasRng() const { return rng.has_value(); }

    // Changes only the seed: a generator that exists already keeps its seed and position.
    void SetSeed(int value) { seed = value; }

    T GetRandomValue() { return GetRandomValue(minValue, maxValue); }
    // Between the given bounds; the authored bounds are neither used nor changed.
    virtual T GetRandomValue(T _minValue, T _maxValue) = 0;

private:
    std::optional<framework::Rng> rng;
};

}  // namespace framework
