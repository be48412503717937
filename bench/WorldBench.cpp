// Cost of one world frame with 100, 1,000 and 10,000 per-frame hooks, next to a bare loop of the
// same virtual calls, and the heap allocations of a steady frame with routines and events running.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/BareHooks.h"
#include "bench/support/HeapCounter.h"
#include "engine/callback/Event.h"
#include "engine/scene/World.h"

namespace {

constexpr int OBJECT_COUNT = 1000;  // for the steady frame
constexpr float FRAME = 1.0f / 60.0f;

class Spinner : public engine::Component {
public:
    float angle = 0;
    engine::Event<float>* heartbeat = nullptr;

    void OnHeartbeat(float value) { angle += value; }
    engine::Routine Pulse() {
        const engine::WaitForSeconds wait(0.1f);
        while (true) {
            co_await wait;
            angle += 1;
        }
    }

protected:
    void OnFrame() override { angle += 0.5f; }
};

void WorldFrameWithPerFrameHooks(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::World world;
    for (int i = 0; i < count; ++i) {
        world.CreateObject("Spinner").Add<Spinner>();
    }
    world.Tick(FRAME);
    for (auto _ : state) {
        world.Tick(FRAME);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(WorldFrameWithPerFrameHooks)->Arg(100)->Arg(1000)->Arg(10000);

// The floor: the same hooks called through their vtable, one after the other.
void BareLoopOfTheSameVirtualCalls(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const std::vector<std::unique_ptr<bench_support::BareHook>> hooks =
        bench_support::MakeBareSpinners(count);
    for (auto _ : state) {
        for (const auto& hook : hooks) {
            hook->OnFrame();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BareLoopOfTheSameVirtualCalls)->Arg(100)->Arg(1000)->Arg(10000);

void SteadyFrameWithRoutinesAndEvents(benchmark::State& state) {
    engine::World world;
    engine::Event<float> heartbeat;
    for (int i = 0; i < OBJECT_COUNT; ++i) {
        auto& spinner = world.CreateObject("Spinner").Add<Spinner>();
        spinner.StartRoutine(spinner.Pulse());
        heartbeat.Subscribe(engine::Callback<float>::Of<&Spinner::OnHeartbeat>(&spinner));
    }
    for (int i = 0; i < 120; ++i) {  // past every first-time allocation
        world.Tick(FRAME);
        heartbeat.Invoke(0.1f);
    }
    // Allocations counted over frames of their own: the benchmark library allocates around its timed loop.
    constexpr int COUNTED_FRAMES = 120;
    const std::size_t before = bench_support::HeapAllocations();
    for (int i = 0; i < COUNTED_FRAMES; ++i) {
        world.Tick(FRAME);
        heartbeat.Invoke(0.1f);
    }
    state.counters["heap_allocations_per_frame"] =
        static_cast<double>(bench_support::HeapAllocations() - before) / COUNTED_FRAMES;
    for (auto _ : state) {
        world.Tick(FRAME);
        heartbeat.Invoke(0.1f);
    }
}
BENCHMARK(SteadyFrameWithRoutinesAndEvents);

// A component with what makes destruction work: a per-frame hook and a running routine.
class Busy : public engine::Component {
public:
    float angle = 0;
    engine::Routine Wait() {
        while (true) {
            co_await engine::WaitForNextFrame{};
            angle += 1;
        }
    }

protected:
    void OnFrame() override { angle += 0.5f; }
};

// Destroying a batch of busy objects in worlds of 1000 to 100000 other objects, which have no
// per-frame work: the time per destroyed object should not grow with the world. The frame that
// carries out the destruction is timed with it; making the batch is not.
void DestroyingObjectsInALargeWorld(benchmark::State& state) {
    constexpr int BATCH = 100;
    engine::World world;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        world.CreateObject("Bystander").Add<engine::Component>();
    }
    world.Tick(FRAME);
    std::vector<engine::SceneObject*> batch;
    for (auto _ : state) {
        state.PauseTiming();
        batch.clear();
        for (int i = 0; i < BATCH; ++i) {
            auto& busy = world.CreateObject("Busy").Add<Busy>();
            busy.StartRoutine(busy.Wait());
            batch.push_back(&busy.Object());
        }
        world.Tick(FRAME);
        state.ResumeTiming();
        for (engine::SceneObject* object : batch) {
            world.Destroy(*object);
        }
        world.Tick(FRAME);
    }
    if (world.ObjectCount() != static_cast<std::size_t>(state.range(0))) {
        state.SkipWithError("the batch was not destroyed");
    }
    state.SetItemsProcessed(state.iterations() * BATCH);
}
BENCHMARK(DestroyingObjectsInALargeWorld)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace
