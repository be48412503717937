// The whole game headless, as `station sim --autopilot` runs it: one frame of the default station
// with everything bought, one of a fresh save, the same full station beside 10,000 static box
// colliders, and loading the default level with its first frame; then the same frame and load for
// stations grown to 10, 30 and 100 car slots (support/StressLevel), everything bought.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>

#include "bench/support/AutopilotStation.h"
#include "bench/support/HeapCounter.h"
#include "bench/support/StressLevel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
// The default station's purchase areas, all of them bought in a full station.
constexpr std::size_t PURCHASE_AREAS = 9;
// Frames a station plays before it is measured: the first cars are in and being served.
constexpr int WARM_UP_FRAMES = 60 * 60;
// A grown station plays longer first: its helpers have settled into their errands and the slots the
// autopilot serves have seen several cars.
constexpr int STRESS_WARM_UP_FRAMES = 60 * 600;
constexpr int COUNTED_FRAMES = 600;

// The default station from a save with `bought` of its purchase areas bought, played by the autopilot.
std::unique_ptr<engine::World> Station(std::size_t bought) {
    auto world = bench_support::StationSave(bought);
    bench_support::LoadWithAutopilot(*world);
    return world;
}

// 10,000 box colliders on objects of their own in a field beside the station, as scenery.
void AddStaticField(engine::World& world) {
    constexpr int SIDE = 100;
    constexpr float SPACING = 2.5f;
    engine::SceneObject& field = world.CreateObject("Field");
    field.Node().SetPosition({40, 0, -125});
    for (int row = 0; row < SIDE; ++row) {
        for (int column = 0; column < SIDE; ++column) {
            engine::SceneObject& stone = world.CreateObject("Stone", &field.Node());
            stone.Node().SetLocalPosition(
                {static_cast<float>(column) * SPACING, 0.5f, static_cast<float>(row) * SPACING});
            stone.Node().SetLocalEuler({0, static_cast<float>((row * 7 + column * 13) % 90), 0});
            stone.Add<engine::BoxCollider>().size = {1, 1, 1};
        }
    }
}

void MeasureFrames(benchmark::State& state, engine::World& world, int warmUpFrames = WARM_UP_FRAMES) {
    for (int i = 0; i < warmUpFrames; ++i) {
        world.Tick(FRAME);
    }
    // Allocations counted over frames of their own: the benchmark library allocates around its timed loop.
    const std::size_t before = bench_support::HeapAllocations();
    for (int i = 0; i < COUNTED_FRAMES; ++i) {
        world.Tick(FRAME);
    }
    state.counters["heap_allocations_per_frame"] =
        static_cast<double>(bench_support::HeapAllocations() - before) / COUNTED_FRAMES;
    for (auto _ : state) {
        world.Tick(FRAME);
    }
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    world.Shutdown();
}

void FullStationFrame(benchmark::State& state) {
    const std::unique_ptr<engine::World> world = Station(PURCHASE_AREAS);
    MeasureFrames(state, *world);
}
BENCHMARK(FullStationFrame)->Unit(benchmark::kMicrosecond);

void FreshSaveFrame(benchmark::State& state) {
    const std::unique_ptr<engine::World> world = Station(0);
    MeasureFrames(state, *world);
}
BENCHMARK(FreshSaveFrame)->Unit(benchmark::kMicrosecond);

void FullStationFrameBesideTenThousandStaticColliders(benchmark::State& state) {
    const std::unique_ptr<engine::World> world = Station(PURCHASE_AREAS);
    AddStaticField(*world);
    MeasureFrames(state, *world);
}
BENCHMARK(FullStationFrameBesideTenThousandStaticColliders)->Unit(benchmark::kMicrosecond);

void LoadDefaultLevelAndFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<engine::World> world = Station(PURCHASE_AREAS);
        world->Tick(FRAME);
        state.PauseTiming();  // tearing the world down is not part of starting
        world->Shutdown();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadDefaultLevelAndFirstFrame)->Unit(benchmark::kMillisecond);

// A station of `level`'s slots with everything bought, played by the autopilot.
std::unique_ptr<engine::World> StressStation(const bench_support::StressLevel& level) {
    auto world = bench_support::StationSave(0);
    level.SaveEverythingBought(world->Preferences());
    bench_support::LoadWithAutopilot(*world, level.text);
    return world;
}

bench_support::StressLevel StressLevelOf(const benchmark::State& state) {
    return bench_support::StressLevel::Generate(static_cast<std::size_t>(state.range(0)));
}

// Three slots is the default station itself (as written back by the generator), the base of the line.
void StressStationFrame(benchmark::State& state) {
    const bench_support::StressLevel level = StressLevelOf(state);
    const std::unique_ptr<engine::World> world = StressStation(level);
    MeasureFrames(state, *world, STRESS_WARM_UP_FRAMES);
    state.counters["slots"] = static_cast<double>(level.slots);
}
BENCHMARK(StressStationFrame)->Arg(3)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

void LoadStressLevelAndFirstFrame(benchmark::State& state) {
    const bench_support::StressLevel level = StressLevelOf(state);
    for (auto _ : state) {
        std::unique_ptr<engine::World> world = StressStation(level);
        world->Tick(FRAME);
        state.PauseTiming();
        world->Shutdown();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadStressLevelAndFirstFrame)->Arg(3)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
