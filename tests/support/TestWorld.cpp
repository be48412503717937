/*
 * Advances the fixture's world by a number of frames or by a span of scene time, and registers how
 * a recording component is cloned.
 */
#include "tests/support/TestWorld.h"

namespace testing_support {

void TestWorld::Frames(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) {
        world.Tick(frameTime);
    }
}

void TestWorld::Seconds(float seconds, float frameTime) {
    const double end = world.PreciseTime() + seconds;
    // The microsecond of slack absorbs rounding in the summed frame times: sixty frames of 1/60
    // that end a hair below one second do not cost a 61st.
    while (world.PreciseTime() + 1e-6 < end) {
        world.Tick(frameTime);
    }
}

}  // namespace testing_support

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"
#include "tests/support/HookJournal.h"

namespace testing_support {

// A cloned recorder takes over the original's journal and its three hooks.
void RegisterRecorder(engine::World& world) {
    world.ComponentTypes().Register<Recorder>(
        "Recorder", [](const engine::Component& from, engine::Component& to, const engine::CloneMap&) {
            auto& copy = static_cast<Recorder&>(to);
            const auto& original = static_cast<const Recorder&>(from);
            copy.journal = original.journal;
            copy.onCreate = original.onCreate;
            copy.onFrame = original.onFrame;
            copy.onDestroyed = original.onDestroyed;
        });
}

}  // namespace testing_support
