/*
 * Draws from the seeded generator while `useSeed` is set, and otherwise from the current world's
 * random source.
 */
#include "framework/random/RandomFloatData.h"

#include "engine/scene/World.h"

namespace framework {

float RandomFloatData::GetRandomValue(float _minValue, float _maxValue) {
    if (useSeed) {
        return Rng().RollRandomFloatInRange(_minValue, _maxValue);
    }
    return engine::World::Current().Random().Range(_minValue, _maxValue);
}

}  // namespace framework
