#pragma once

#include "engine/math/Random.h"

namespace engine {
class World;
}

namespace framework {

// The random source of what is only shown or heard (bursts of images, say): a stream of its own
// per world, so that presentation never moves the game's draws and a run plays the same with or
// without it. Seeded alike in every world.
class PresentationRandom {
public:
    static engine::Random& Of(engine::World& world);

private:
    static constexpr unsigned PRESENTATION_SEED = 0x5EED;
    engine::Random random_{PRESENTATION_SEED};
};

}  // namespace framework
