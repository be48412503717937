#include "framework/random/RandomVector3Data.h"

#include "engine/scene/World.h"

namespace framework {

engine::Vec3 RandomVector3Data::GetRandomValue(engine::Vec3 _minValue, engine::Vec3 _maxValue) {
    // Separate statements keep the order of the draws x, y, z.
    const float x = Component(_minValue.x, _maxValue.x);
    const float y = Component(_minValue.y, _maxValue.y);
    const float z = Component(_minValue.z, _maxValue.z);
    return {x, y, z};
}

// `useSeed` is read for every component, as for every value of the other descriptors.
float RandomVector3Data::Component(float low, float high) {
    if (useSeed) {
        return Rng().RollRandomFloatInRange(low, high);
    }
    return engine::World::Current().Random().Range(low, high);
}

}  // namespace framework
