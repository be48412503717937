#pragma once

#include "engine/math/Vec.h"
#include "framework/random/AbstractRandomData.h"

namespace framework {

// A vector whose components are drawn x, then y, then z, each between the bounds' same components.
class RandomVector3Data : public AbstractRandomData<engine::Vec3> {
public:
    using AbstractRandomData<engine::Vec3>::GetRandomValue;
    engine::Vec3 GetRandomValue(engine::Vec3 _minValue, engine::Vec3 _maxValue) override;

private:
    float Component(float low, float high);
};

}  // namespace framework
