// Cost of one frame of running tweens, next to the peer library on the same floats and to minimal
// hand loops over the same values or nodes, and the heap allocations of a steady frame.
#include <benchmark/benchmark.h>

#include <tweeny/tweeny.h>

#include <vector>

#include "bench/support/HeapCounter.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSequence.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
// Every tween loops over this many seconds, so that none ends while measured.
constexpr float DURATION = 1.5f;

using engine::Tween;
using engine::Vec3;

int Count(const benchmark::State& state) {
    return static_cast<int>(state.range(0));
}

float TargetOf(int index) {
    return static_cast<float>(index % 100);
}

// Runs `frame` past the first frames, counts the heap allocations of steady ones (apart from the
// timed loop, around which the benchmark library allocates), then measures them.
template <class Frame>
void MeasureFrames(benchmark::State& state, Frame frame) {
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    constexpr int COUNTED_FRAMES = 100;
    const std::size_t before = bench_support::HeapAllocations();
    for (int i = 0; i < COUNTED_FRAMES; ++i) {
        frame();
    }
    const std::size_t allocations = bench_support::HeapAllocations() - before;
    for (auto _ : state) {
        frame();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["heap_allocations_per_frame"] = static_cast<double>(allocations) / COUNTED_FRAMES;
}

// The tween phase alone, so that the other phases of a world frame do not blur the comparison.
void MeasureTweenPhase(benchmark::State& state, engine::World& world) {
    auto& tweens = world.System<engine::TweenManager>();
    world.Tick(FRAME);  // the tweens were made in frame 0; they move from frame 1 on
    MeasureFrames(state, [&] { tweens.Run(FRAME); });
}

// Out-quad, as the engine's default ease and the peer's quadraticOut.
float OutQuad(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u;
}

// --- Floats ---------------------------------------------------------------------------------------

void FloatTweens(benchmark::State& state) {
    engine::World world;
    const engine::SceneObject& owner = world.CreateObject("Owner");
    std::vector<float> values(static_cast<std::size_t>(Count(state)), 0.0f);
    for (int i = 0; i < Count(state); ++i) {
        Tween::Value(owner, &values[static_cast<std::size_t>(i)], TargetOf(i), DURATION).WithLoops(-1);
    }
    MeasureTweenPhase(state, world);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(FloatTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void PeerFloatTweens(benchmark::State& state) {
    std::vector<float> values(static_cast<std::size_t>(Count(state)), 0.0f);
    std::vector<tweeny::tween<float>> tweens;
    for (int i = 0; i < Count(state); ++i) {
        tweens.push_back(tweeny::from(0.0f)
                             .to(TargetOf(i))
                             .during(static_cast<int>(DURATION * 1000))
                             .via(tweeny::easing::quadraticOut));
    }
    constexpr float STEP = FRAME / DURATION;  // the peer steps by a share of the duration
    MeasureFrames(state, [&] {
        for (std::size_t i = 0; i < tweens.size(); ++i) {
            tweeny::tween<float>& tween = tweens[i];
            if (tween.progress() >= 1.0f) {
                tween.seek(0.0f, true);  // loop, as the engine's tweens do
            }
            values[i] = tween.step(STEP, true);
        }
    });
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(PeerFloatTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The least a loop over the same floats does: time, loop, ease, write.
void HandLoopFloats(benchmark::State& state) {
    struct Animated {
        float* value;
        float from;
        float to;
        float elapsed;
    };
    std::vector<float> values(static_cast<std::size_t>(Count(state)), 0.0f);
    std::vector<Animated> animated;
    for (int i = 0; i < Count(state); ++i) {
        animated.push_back({&values[static_cast<std::size_t>(i)], 0.0f, TargetOf(i), 0.0f});
    }
    MeasureFrames(state, [&] {
        for (Animated& a : animated) {
            a.elapsed += FRAME;
            if (a.elapsed >= DURATION) {
                a.elapsed -= DURATION;
            }
            *a.value = a.from + (a.to - a.from) * OutQuad(a.elapsed / DURATION);
        }
    });
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(HandLoopFloats)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// --- Nodes ----------------------------------------------------------------------------------------

std::vector<engine::SceneNode*> MakeNodes(engine::World& world, int count) {
    std::vector<engine::SceneNode*> nodes;
    for (int i = 0; i < count; ++i) {
        nodes.push_back(&world.CreateObject("Moved").Node());
    }
    return nodes;
}

Vec3 DestinationOf(int index) {
    return Vec3(TargetOf(index), 1, 2);
}

void MoveTweens(benchmark::State& state) {
    engine::World world;
    const std::vector<engine::SceneNode*> nodes = MakeNodes(world, Count(state));
    for (int i = 0; i < Count(state); ++i) {
        Tween::Move(*nodes[static_cast<std::size_t>(i)], DestinationOf(i), DURATION).WithLoops(-1);
    }
    MeasureTweenPhase(state, world);
}
BENCHMARK(MoveTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The least a loop writing the same nodes does.
void HandLoopMoves(benchmark::State& state) {
    struct Moved {
        engine::SceneNode* node;
        Vec3 from;
        Vec3 to;
        float elapsed;
    };
    engine::World world;
    std::vector<Moved> moved;
    const std::vector<engine::SceneNode*> nodes = MakeNodes(world, Count(state));
    for (int i = 0; i < Count(state); ++i) {
        engine::SceneNode* node = nodes[static_cast<std::size_t>(i)];
        moved.push_back({node, node->Position(), DestinationOf(i), 0.0f});
    }
    MeasureFrames(state, [&] {
        for (Moved& m : moved) {
            m.elapsed += FRAME;
            if (m.elapsed >= DURATION) {
                m.elapsed -= DURATION;
            }
            m.node->SetPosition(m.from + (m.to - m.from) * OutQuad(m.elapsed / DURATION));
        }
    });
}
BENCHMARK(HandLoopMoves)->Arg(10000)->Unit(benchmark::kMicrosecond);

// What the game runs, in whole world frames: moves joined with rotations in sequences, jumps,
// paths and local moves.
void MixedTweens(benchmark::State& state) {
    engine::World world;
    const std::vector<Vec3> path{{0, 0, 5}, {5, 0, 5}, {5, 0, 10}, {10, 0, 10}};
    int made = 0;
    for (int object = 0; made < Count(state); ++object) {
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
    MeasureFrames(state, [&] { world.Tick(FRAME); });
}
BENCHMARK(MixedTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
