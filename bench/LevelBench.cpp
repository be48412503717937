// Level data: loading the default level beside a bare ordered JSON parse of the same text,
// checking generated levels with many references, and copying a template of 50 objects.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/start/RegisterAllComponents.h"
#include "bench/support/HeapCounter.h"
#include "engine/level/Diagnostics.h"
#include "engine/level/Json.h"
#include "engine/level/JsonDocument.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LevelText.h"
#include "engine/level/types/TypeRegistry.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/scene/World.h"

namespace {

// Building a level runs creation hooks that log (the publisher SDK's line): caught here, so that
// the benchmark's output stays its table. Emptied outside the timed part.
engine::CaptureLogSink& QuietLog() {
    // Built on the first call and kept until the program ends, so every benchmark shares it.
    static engine::CaptureLogSink sink;
    return sink;
}

// Heap allocations per iteration, counted over the timed part only.
class AllocationCount {
public:
    void Start() { start_ = bench_support::HeapAllocations(); }
    // Adds what was allocated since Start: a count of 100 at Start and 130 here adds 30. Pairs can
    // repeat, and the total runs over all iterations.
    void Stop() { total_ += bench_support::HeapAllocations() - start_; }
    void Report(benchmark::State& state) const {
        // Call after the loop, when the iteration count is final. 60 allocations over 2 iterations
        // report 30; the max keeps the divisor from being 0.
        state.counters["heap_allocations"] =
            static_cast<double>(total_) /
            static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    }

private:
    std::size_t start_ = 0;
    std::size_t total_ = 0;
};

// Holds references to many objects or templates.
class Targets : public engine::Component {
public:
    // Filled from the generated levels, with up to 200,000 references in one list.
    std::vector<engine::Ref<engine::SceneObject>> targets;
};

// A component with the usual mix of level data: numbers, a list and references into its tree.
class Part : public engine::Component {
public:
    int price = 0;
    float interval = 0;
    std::vector<int> steps;
    engine::Ref<engine::SceneObject> parentObject;
    engine::Ref<Part> rootPart;
};

engine::types::TypeRegistry& Registry() {
    // Called for its effect alone: the sink exists before the first level is read or built.
    QuietLog();
    // Built once, on first use, and shared by the loaders, so registration stays out of the timed
    // loops.
    static engine::types::TypeRegistry registry = [] {
        engine::types::TypeRegistry made;
        app::RegisterAllComponents(made);
        // The type and field names given here must match the "type" and "fields" keys in the JSON
        // that the functions below write.
        made.Component<Part>("BenchPart")
            .Field("price", &Part::price)
            .Field("interval", &Part::interval)
            .Field("steps", &Part::steps)
            .Field("parentObject", &Part::parentObject)
            .Field("rootPart", &Part::rootPart);
        made.Component<Targets>("BenchTargets").Field("targets", &Targets::targets);
        return made;
    }();
    return registry;
}

// `parentPath` goes into parentObject, while rootPart is "." in every Part. The callers pass "."
// for the template's root and its children, and the child's name, such as "C3", for the
// grandchildren under it.
std::string PartJson(const std::string& parentPath) {
    return R"({"type": "BenchPart", "fields": {"price": 5, "interval": 0.25, "steps": [1, 2, 3],
               "parentObject": {"object": ")" +
           parentPath + R"("}, "rootPart": {"object": "."}}})";
}

// Root, 7 children, 6 grandchildren each: 50 objects with one Part each.
std::string FiftyObjectLevel() {
    // The count is 1 + 7 + 7 × 6 = 50. The names G0 to G5 repeat under each child and are told
    // apart by their parent.
    std::string children;
    for (int c = 0; c < 7; ++c) {
        const std::string name = std::string("C").append(std::to_string(c));
        std::string grandChildren;
        for (int g = 0; g < 6; ++g) {
            // The comma goes before every item but the first, as JSON allows none at either end of
            // a list.
            grandChildren += std::string(g == 0 ? "" : ",") + R"({"name": "G)" + std::to_string(g) +
                             R"(", "components": [)" + PartJson(name) + "]}";
        }
        children += std::string(c == 0 ? "" : ",") + R"({"name": ")" + name + R"(", "components": [)" +
                    PartJson(".") + R"(], "children": [)" + grandChildren + "]}";
    }
    // The scene is empty, so the level holds nothing but the template.
    // InstantiateFiftyObjectTemplate looks it up by the name "Big".
    return R"({"format": "station-level", "version": 1, "scene": [], "templates": {"Big": {"components": [)" +
           PartJson(".") + R"(], "children": [)" + children + "]}}}";
}

// `count` objects named C0, C1, ... as a JSON list's items.
std::string NamedChildren(int count) {
    std::string children;
    for (int i = 0; i < count; ++i) {
        // A count of 2 gives {"name": "C0"},{"name": "C1"}; a count of 0 gives an empty string,
        // which still fits between the list's brackets.
        children += std::string(i == 0 ? "" : ",") + R"({"name": "C)" + std::to_string(i) + R"("})";
    }
    return children;
}

// One object with 50,000 children, and 50,000 references to them from another.
std::string FiftyThousandReferences() {
    constexpr int COUNT = 50000;
    std::string references;
    for (int i = 0; i < COUNT; ++i) {
        // The paths run from /Station/C0 to /Station/C49999 and must match the names from
        // NamedChildren, so each reference has a target of its own.
        references +=
            std::string(i == 0 ? "" : ",") + R"({"object": "/Station/C)" + std::to_string(i) + R"("})";
    }
    return R"({"format": "station-level", "version": 1, "scene": [{"name": "Station", "children": [)" +
           NamedChildren(COUNT) +
           R"(]}, {"name": "Holder", "components": [{"type": "BenchTargets", "fields": {"targets": [)" +
           references + "]}}]}]}";
}

// A template of 90,000 children, and 200,000 references to it from inside another template.
std::string TwoHundredThousandTemplateReferences() {
    std::string references;
    for (int i = 0; i < 200000; ++i) {
        // Every reference names the same template, unlike the 50,000 above, which each name a
        // different object. It shows what repeated references to one large target cost.
        references += i == 0 ? R"({"template": "Big"})" : R"(,{"template": "Big"})";
    }
    return R"({"format": "station-level", "version": 1, "scene": [{"template": "Spawner"}], "templates": {"Big": {"children": [)" +
           NamedChildren(90000) +
           R"(]}, "Spawner": {"components": [{"type": "BenchTargets", "fields": {"targets": [)" + references +
           "]}}]}}}";
}

void BareOrderedParse(benchmark::State& state, const engine::level::LevelText& text) {
    AllocationCount allocations;
    // Parsed and dropped, as loading drops the document it reads (which its time includes).
    for (auto _ : state) {
        allocations.Start();
        engine::level::Json document = engine::level::Json::parse(text.content);
        benchmark::DoNotOptimize(document);
        // Stops the count before the document goes out of scope at the closing brace; freeing it
        // is still timed.
        allocations.Stop();
    }
    allocations.Report(state);
    // The size of the text, to set the times of different levels in relation.
    state.counters["bytes"] = static_cast<double>(text.content.size());
}

// The level's own reading of the JSON, which also finds keys that appear twice.
void DocumentParse(benchmark::State& state, const engine::level::LevelText& text) {
    AllocationCount allocations;
    for (auto _ : state) {
        // Made before Start, so its own allocations aren't counted, though its construction is
        // timed.
        engine::level::Diagnostics diagnostics(text.name);
        allocations.Start();
        std::optional<engine::level::Json> document =
            engine::level::JsonDocument::Parse(text.content, diagnostics);
        benchmark::DoNotOptimize(document);
        // Drops the document explicitly, so that freeing it falls inside the measured stretch, as
        // in the bare parse.
        document.reset();
        allocations.Stop();
    }
    allocations.Report(state);
}

// Measures reading and checking without a world: Build is not called on the result.
void CheckLevel(benchmark::State& state, const engine::level::LevelText& text) {
    const engine::level::LevelLoader loader(Registry());
    AllocationCount allocations;
    for (auto _ : state) {
        allocations.Start();
        // Held in an optional so that reset() can destroy it while the clock is paused, and not at
        // the end of the scope.
        std::optional<engine::level::CheckedLevel> level(loader.Read(text));
        benchmark::DoNotOptimize(level);
        allocations.Stop();
        state.PauseTiming();  // nor freeing what was read
        level.reset();
        state.ResumeTiming();
    }
    allocations.Report(state);
}

void LoadLevel(benchmark::State& state, const engine::level::LevelText& text) {
    const engine::level::LevelLoader loader(Registry());
    AllocationCount allocations;
    for (auto _ : state) {
        // Every iteration loads into a new world, so objects from earlier loads don't pile up. It
        // is made before Start, which keeps its allocations out of the count.
        engine::World world;
        allocations.Start();
        benchmark::DoNotOptimize(loader.Load(text, world));
        allocations.Stop();
        state.PauseTiming();  // tearing the world down is not part of loading
        world.Shutdown();
        // Emptied after every load, or the captured lines would grow with the number of
        // iterations.
        QuietLog().Clear();
        state.ResumeTiming();
    }
    allocations.Report(state);
}

const engine::level::LevelText& DefaultLevel() {
    // Fetched once, on first use. The benchmarks pass it as an argument, so this happens before
    // their loops start.
    static const engine::level::LevelText text = engine::level::LevelText::Default();
    return text;
}

void BareOrderedParseOfTheDefaultLevel(benchmark::State& state) {
    BareOrderedParse(state, DefaultLevel());
}
BENCHMARK(BareOrderedParseOfTheDefaultLevel)->Unit(benchmark::kMicrosecond);

void DocumentParseOfTheDefaultLevel(benchmark::State& state) {
    DocumentParse(state, DefaultLevel());
}
BENCHMARK(DocumentParseOfTheDefaultLevel)->Unit(benchmark::kMicrosecond);

void CheckDefaultLevel(benchmark::State& state) {
    CheckLevel(state, DefaultLevel());
}
BENCHMARK(CheckDefaultLevel)->Unit(benchmark::kMicrosecond);

void LoadDefaultLevel(benchmark::State& state) {
    LoadLevel(state, DefaultLevel());
}
BENCHMARK(LoadDefaultLevel)->Unit(benchmark::kMicrosecond);

void BareOrderedParseOfFiftyThousandReferences(benchmark::State& state) {
    // Static because the library may run the function several times while it settles the iteration
    // count; the large text is then generated once.
    static const engine::level::LevelText text{"bench.json", FiftyThousandReferences()};
    BareOrderedParse(state, text);
}
BENCHMARK(BareOrderedParseOfFiftyThousandReferences)->Unit(benchmark::kMillisecond);

void CheckFiftyThousandReferences(benchmark::State& state) {
    static const engine::level::LevelText text{"bench.json", FiftyThousandReferences()};
    CheckLevel(state, text);
}
BENCHMARK(CheckFiftyThousandReferences)->Unit(benchmark::kMillisecond);

void BareOrderedParseOfTwoHundredThousandTemplateReferences(benchmark::State& state) {
    static const engine::level::LevelText text{"bench.json", TwoHundredThousandTemplateReferences()};
    BareOrderedParse(state, text);
}
BENCHMARK(BareOrderedParseOfTwoHundredThousandTemplateReferences)->Unit(benchmark::kMillisecond);

void CheckTwoHundredThousandTemplateReferences(benchmark::State& state) {
    static const engine::level::LevelText text{"bench.json", TwoHundredThousandTemplateReferences()};
    CheckLevel(state, text);
}
BENCHMARK(CheckTwoHundredThousandTemplateReferences)->Unit(benchmark::kMillisecond);

// Times Instantiate alone: copies are gathered in batches and destroyed with the clock paused. The
// template is loaded once, before the loop, and every copy is made from that same original.
void InstantiateFiftyObjectTemplate(benchmark::State& state) {
    engine::World world;
    const auto level = engine::level::LevelLoader(Registry()).Load({"bench.json", FiftyObjectLevel()}, world);
    const engine::SceneObject& original = *level.Template("Big");
    constexpr int BATCH = 64;
    std::vector<engine::SceneObject*> copies;
    for (auto _ : state) {
        copies.push_back(&world.Instantiate(original));
        // Clearing up after 64 copies and not after each keeps pauses rare, as pausing has a cost
        // of its own, and holds the live copies to 64 × 50 = 3,200 objects.
        if (copies.size() == BATCH) {
            state.PauseTiming();
            for (engine::SceneObject* copy : copies) {
                world.Destroy(*copy);
            }
            // The tick follows the Destroy calls inside the pause, so any work the world does for
            // them stays out of the time.
            world.Tick(1.0f / 60.0f);
            copies.clear();
            state.ResumeTiming();
        }
    }
    // Copies of an unfinished batch are still alive here: after 130 iterations two batches are
    // gone and 2 copies, 100 objects, remain in the count.
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
}
BENCHMARK(InstantiateFiftyObjectTemplate)->Unit(benchmark::kMicrosecond);

// The counterpart to copying: the same 50 objects read from JSON, checked and built in a new world
// each time.
void LoadFiftyObjectTemplate(benchmark::State& state) {
    static const engine::level::LevelText text{"bench.json", FiftyObjectLevel()};
    LoadLevel(state, text);
}
BENCHMARK(LoadFiftyObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
