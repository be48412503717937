#pragma once

#include "framework/random/AbstractRandomData.h"

namespace framework {

// An integer between the bounds. Unseeded, the maximum is excluded; seeded, it comes out only for a
// unit roll of exactly 1.0.
class RandomIntData : public AbstractRandomData<int> {
public:
    using AbstractRandomData<int>::GetRandomValue;
    int GetRandomValue(int _minValue, int _maxValue) override;
};

}  // namespace framework
