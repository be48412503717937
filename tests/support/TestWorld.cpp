#include "tests/support/TestWorld.h"

namespace testing_support {

void TestWorld::Frames(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) {
        world.Tick(frameTime);
    }
}

void TestWorld::Seconds(float seconds, float frameTime) {
    const double end = world.PreciseTime() + seconds;
    while (world.PreciseTime() + 1e-6 < end) {
        world.Tick(frameTime);
    }
}

}  // namespace testing_support
