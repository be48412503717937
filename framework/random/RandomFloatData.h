#pragma once

#include "framework/random/AbstractRandomData.h"

namespace framework {

// A float between the bounds, both ends included.
class RandomFloatData : public AbstractRandomData<float> {
public:
    using AbstractRandomData<float>::GetRandomValue;
    float GetRandomValue(float _minValue, float _maxValue) override;
};

}  // namespace framework
