// Drawing the default station offscreen through EGL (Mesa's software renderer when there is no GPU)
// at 540×960, as a phone shows it: the CPU's submission of a frame (scene and canvas, the time spent
// in the renderer's calls before the driver is told to finish) and the whole drawn frame with its
// rasterisation, for a fresh save and for a station with everything bought, both played by the
// autopilot. Each iteration plays one game frame first, outside the timed part, so that what is
// drawn moves as it does in the window.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <ctime>
#include <memory>

#include "app/play/FrameRenderer.h"
#include "app/play/GlProgram.h"
#include "app/play/OffscreenContext.h"
#include "bench/support/AutopilotStation.h"
#include "bench/support/HeapCounter.h"
#include "engine/camera/DisplaySize.h"
#include "engine/scene/World.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
// The default station's purchase areas, all of them bought in a full station.
constexpr std::size_t PURCHASE_AREAS = 9;
// Frames a station plays before it is drawn: the first cars are in and being served.
constexpr int WARM_UP_FRAMES = 60 * 30;

// The default station from a save with `bought` of its purchase areas bought, played by the
// autopilot for a while, on a screen of the benchmark's size.
std::unique_ptr<engine::World> Station(std::size_t bought) {
    auto world = bench_support::StationSave(bought);
    engine::DisplaySize::Of(*world) = {WIDTH, HEIGHT};
    bench_support::LoadWithAutopilot(*world);
    for (int i = 0; i < WARM_UP_FRAMES; ++i) {
        world->Tick(FRAME);
    }
    return world;
}

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// CPU time of this thread: what submitting costs the game's thread, without the time it waits.
double ThreadSeconds() {
    return Seconds(CLOCK_THREAD_CPUTIME_ID);
}

// CPU time of every thread of the process, the driver's rasterising threads with it: what a frame
// costs the machine, which moves far less with the load of other programs than the wall clock.
double ProcessSeconds() {
    return Seconds(CLOCK_PROCESS_CPUTIME_ID);
}

// Per iteration: one game frame (not timed), the renderer's calls (timed as submission), then the
// driver finishing the frame (timed as well when `withRaster`).
void DrawFrames(benchmark::State& state, std::size_t bought, bool withRaster) {
    const auto world = Station(bought);
    const app::OffscreenContext context(WIDTH, HEIGHT);
    app::FrameRenderer renderer;
    // The first frames fill the renderer's caches (meshes, texts, glyphs).
    for (int i = 0; i < 30; ++i) {
        world->Tick(FRAME);
        renderer.Draw(*world, WIDTH, HEIGHT);
        glFinish();
    }
    std::size_t allocations = 0;
    std::uint64_t drawCalls = 0;
    std::uint64_t uniformLookups = 0;
    double submitCpu = 0;
    double frameCpu = 0;
    std::uint64_t vertices = 0;
    for (auto _ : state) {
        world->Tick(FRAME);
        const std::size_t heapBefore = bench_support::HeapAllocations();
        const std::uint64_t drawsBefore = app::GlVertexArray::DrawCalls();
        const std::uint64_t verticesBefore = app::GlVertexArray::DrawnVertices();
        const std::uint64_t lookupsBefore = app::GlProgram::UniformLookups();
        // Summing every thread's time is a system call of its own, outside the timed part.
        const double processStart = ProcessSeconds();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadSeconds();
        renderer.Draw(*world, WIDTH, HEIGHT);
        auto end = std::chrono::steady_clock::now();
        submitCpu += ThreadSeconds() - cpuStart;
        allocations += bench_support::HeapAllocations() - heapBefore;
        drawCalls += app::GlVertexArray::DrawCalls() - drawsBefore;
        vertices += app::GlVertexArray::DrawnVertices() - verticesBefore;
        uniformLookups += app::GlProgram::UniformLookups() - lookupsBefore;
        glFinish();
        frameCpu += ProcessSeconds() - processStart;
        if (withRaster) {
            end = std::chrono::steady_clock::now();
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["draw_calls"] = static_cast<double>(drawCalls) / frames;
    state.counters["vertices"] = static_cast<double>(vertices) / frames;
    state.counters["submit_cpu_us"] = submitCpu * 1e6 / frames;
    state.counters["frame_cpu_us"] = frameCpu * 1e6 / frames;
    state.counters["uniform_lookups"] = static_cast<double>(uniformLookups) / frames;
    state.counters["heap_allocations_per_frame"] = static_cast<double>(allocations) / frames;
}

void SubmitFreshStation(benchmark::State& state) {
    DrawFrames(state, 0, false);
}
void SubmitFullStation(benchmark::State& state) {
    DrawFrames(state, PURCHASE_AREAS, false);
}
void DrawnFrameFreshStation(benchmark::State& state) {
    DrawFrames(state, 0, true);
}
void DrawnFrameFullStation(benchmark::State& state) {
    DrawFrames(state, PURCHASE_AREAS, true);
}

BENCHMARK(SubmitFreshStation)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(SubmitFullStation)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawnFrameFreshStation)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawnFrameFullStation)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
