// Cost of one frame with 10,000 running tweens, and the heap allocations of such a frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/HeapCounter.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

namespace {

constexpr int TWEEN_COUNT = 10000;
constexpr float FRAME = 1.0f / 60.0f;

using engine::Tween;
using engine::Vec3;

// Ticks the world past the first frames and measures the steady ones.
void MeasureFrames(benchmark::State& state, engine::World& world) {
    for (int i = 0; i < 10; ++i) {
        world.Tick(FRAME);
    }
    const std::size_t before = bench_support::HeapAllocations();
    std::int64_t frames = 0;
    for (auto _ : state) {
        world.Tick(FRAME);
        ++frames;
    }
    state.SetItemsProcessed(state.iterations() * TWEEN_COUNT);
    state.counters["heap_allocations_per_frame"] =
        static_cast<double>(bench_support::HeapAllocations() - before) / static_cast<double>(frames);
}

// Every tween a looping world move, so that none ends while measured.
void MoveTweens(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < TWEEN_COUNT; ++i) {
        auto& object = world.CreateObject("Moved");
        Tween::Move(object.Node(), Vec3(static_cast<float>(i), 1, 2), 1.5f).WithLoops(-1);
    }
    MeasureFrames(state, world);
}
BENCHMARK(MoveTweens)->Unit(benchmark::kMicrosecond);

// What the game runs: moves joined with rotations in sequences, jumps, paths and local moves.
void MixedTweens(benchmark::State& state) {
    engine::World world;
    const std::vector<Vec3> path{{0, 0, 5}, {5, 0, 5}, {5, 0, 10}, {10, 0, 10}};
    int made = 0;
    for (int object = 0; made < TWEEN_COUNT; ++object) {
        engine::SceneNode& node = world.CreateObject("Moved").Node();
        switch (object % 4) {
            case 0:
                engine::TweenSequence::Create(world)
                    .Append(Tween::Move(node, Vec3(1, 2, 3), 0.5f))
                    .Join(Tween::Rotate(node, Vec3(0, 90, 0), 0.5f))
                    .AppendWait(0.5f)
                    .WithLoops(-1);
                made += 2;
                continue;
            case 1:
                Tween::Jump(node, Vec3(2, 0, 2), 2.5f, 1, 0.75f).WithLoops(-1);
                break;
            case 2:
                Tween::Path(node, path, 3).WithLoops(-1).WhenWaypointReached([](int) {});
                break;
            case 3:
                Tween::LocalMove(node, Vec3(0, 0, 1), 0.3f).WithLoops(-1);
                break;
        }
        ++made;
    }
    MeasureFrames(state, world);
}
BENCHMARK(MixedTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
