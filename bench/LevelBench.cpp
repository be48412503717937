// Level data: loading the default level, and copying a template of 50 objects.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/RegisterAllComponents.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LevelText.h"
#include "engine/scene/World.h"
#include "engine/types/TypeRegistry.h"

namespace {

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
    static engine::types::TypeRegistry registry = [] {
        engine::types::TypeRegistry made;
        app::RegisterAllComponents(made);
        made.Component<Part>("BenchPart")
            .Field("price", &Part::price)
            .Field("interval", &Part::interval)
            .Field("steps", &Part::steps)
            .Field("parentObject", &Part::parentObject)
            .Field("rootPart", &Part::rootPart);
        return made;
    }();
    return registry;
}

std::string PartJson(const std::string& parentPath) {
    return R"({"type": "BenchPart", "fields": {"price": 5, "interval": 0.25, "steps": [1, 2, 3],
               "parentObject": {"object": ")" +
           parentPath + R"("}, "rootPart": {"object": "."}}})";
}

// Root, 7 children, 6 grandchildren each: 50 objects with one Part each.
std::string FiftyObjectLevel() {
    std::string children;
    for (int c = 0; c < 7; ++c) {
        const std::string name = std::string("C").append(std::to_string(c));
        std::string grandChildren;
        for (int g = 0; g < 6; ++g) {
            grandChildren += std::string(g == 0 ? "" : ",") + R"({"name": "G)" + std::to_string(g) +
                             R"(", "components": [)" + PartJson(name) + "]}";
        }
        children += std::string(c == 0 ? "" : ",") + R"({"name": ")" + name + R"(", "components": [)" +
                    PartJson(".") + R"(], "children": [)" + grandChildren + "]}";
    }
    return R"({"format": "station-level", "version": 1, "scene": [], "templates": {"Big": {"components": [)" +
           PartJson(".") + R"(], "children": [)" + children + "]}}}";
}

void LoadDefaultLevel(benchmark::State& state) {
    const engine::level::LevelText text = engine::level::LevelText::Default();
    const engine::level::LevelLoader loader(Registry());
    for (auto _ : state) {
        engine::World world;
        benchmark::DoNotOptimize(loader.Load(text, world));
        state.PauseTiming();  // tearing the world down is not part of loading
        world.Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadDefaultLevel)->Unit(benchmark::kMicrosecond);

void InstantiateFiftyObjectTemplate(benchmark::State& state) {
    engine::World world;
    const auto level = engine::level::LevelLoader(Registry()).Load({"bench.json", FiftyObjectLevel()}, world);
    const engine::SceneObject& original = *level.Template("Big");
    constexpr int BATCH = 64;
    std::vector<engine::SceneObject*> copies;
    for (auto _ : state) {
        copies.push_back(&world.Instantiate(original));
        if (copies.size() == BATCH) {
            state.PauseTiming();
            for (engine::SceneObject* copy : copies) {
                world.Destroy(*copy);
            }
            world.Tick(1.0f / 60.0f);
            copies.clear();
            state.ResumeTiming();
        }
    }
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
}
BENCHMARK(InstantiateFiftyObjectTemplate)->Unit(benchmark::kMicrosecond);

void LoadFiftyObjectTemplate(benchmark::State& state) {
    const engine::level::LevelText text{"bench.json", FiftyObjectLevel()};
    const engine::level::LevelLoader loader(Registry());
    for (auto _ : state) {
        engine::World world;
        benchmark::DoNotOptimize(loader.Load(text, world));
        state.PauseTiming();
        world.Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadFiftyObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
