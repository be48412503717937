/*
 * Returns the world's stream by reference, so its position carries over between callers.
 */
#include "framework/random/PresentationRandom.h"

#include "engine/scene/World.h"

namespace framework {

engine::Random& PresentationRandom::Of(engine::World& world) {
    return world.ClassState<PresentationRandom>().random_;
}

}  // namespace framework
