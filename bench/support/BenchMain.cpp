// The entry point of every benchmark program: the benchmark library's own, with the engine's log
// silenced, so that loading a level thousands of times prints nothing but the results.
#include <benchmark/benchmark.h>

#include "engine/log/SilentLogSink.h"

int main(int argc, char** argv) {
    const engine::SilentLogSink quiet;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
