/*
 * Chooses on each draw between the seeded generator and the current world's random source, by
 * `useSeed`.
 */
#include "framework/random/RandomIntData.h"

#include "engine/scene/World.h"

namespace framework {

int RandomIntData::GetRandomValue(int _minValue, int _maxValue) {
    if (useSeed) {
        return Rng().RollRandomIntInRange(_minValue, _maxValue);
    }
    return engine::World::Current().Random().Range(_minValue, _maxValue);
}

}  // namespace framework
