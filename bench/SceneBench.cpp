// The scene's hot reads: a node's world position at depth 1 to 12, a static box collider's world
// volume next to the floor that builds the same box from a placement at hand, and component look-up
// on an object of eight components next to the dynamic_cast walk it replaces.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionShape.h"
#include "engine/scene/World.h"

namespace {

using engine::Vec3;

// The deepest node of a chain `depth` nodes long, each placed, turned and scaled off its parent.
engine::SceneNode& Chain(engine::World& world, int depth) {
    engine::SceneNode* parent = nullptr;
    for (int i = 0; i < depth; ++i) {
        engine::SceneNode& node = world.CreateObject("Link", parent).Node();
        node.SetLocalPosition({1, 0.5f, 0.25f});
        node.SetLocalEuler({5, 20, 0});
        node.SetLocalScale({1, 1.01f, 1});
        parent = &node;
    }
    return *parent;
}

void PositionAtDepth(benchmark::State& state) {
    engine::World world;
    const engine::SceneNode& leaf = Chain(world, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(leaf.Position());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PositionAtDepth)->Arg(1)->Arg(3)->Arg(6)->Arg(12);

// What a read costs when the top of the chain moved just before it: every node below is computed.
void PositionAtDepthAfterTheTopMoved(benchmark::State& state) {
    engine::World world;
    const engine::SceneNode& leaf = Chain(world, static_cast<int>(state.range(0)));
    engine::SceneNode& top = world.RootObjects().front()->Node();
    float x = 0;
    for (auto _ : state) {
        top.SetLocalPosition({x += 0.001f, 0, 0});
        benchmark::DoNotOptimize(leaf.Position());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PositionAtDepthAfterTheTopMoved)->Arg(1)->Arg(3)->Arg(6)->Arg(12);

// A box collider three levels down, where the station keeps its areas.
constexpr int COLLIDER_DEPTH = 3;

void StaticBoxColliderWorldShape(benchmark::State& state) {
    engine::World world;
    engine::SceneNode& node = Chain(world, COLLIDER_DEPTH);
    auto& box = node.Object().Add<engine::BoxCollider>();
    box.center = {0, 0.5f, 0};
    box.size = {2, 1, 3};
    for (auto _ : state) {
        benchmark::DoNotOptimize(box.WorldShape());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(StaticBoxColliderWorldShape);

// The floor: the same box from a placement the loop holds, read through memory every time.
void BoxShapeFromAPlacementAtHand(benchmark::State& state) {
    engine::World world;
    const engine::SceneNode& node = Chain(world, COLLIDER_DEPTH);
    struct Held {
        Vec3 position;
        engine::Quat rotation;
        Vec3 scale;
        Vec3 center;
        Vec3 size;
    } held{node.Position(), node.Rotation(), node.LossyScale(), {0, 0.5f, 0}, {2, 1, 3}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(&held);
        benchmark::DoNotOptimize(
            engine::CollisionShape::Box(held.position + held.rotation * (held.scale * held.center),
                                        held.rotation, glm::abs(held.size * held.scale) * 0.5f));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BoxShapeFromAPlacementAtHand);

// Eight kinds of component on one object; the look-ups ask for the last.
template <int N>
class Part : public engine::Component {
public:
    int value = N;
};

engine::SceneObject& EightParts(engine::World& world) {
    engine::SceneObject& object = world.CreateObject("Parts");
    object.Add<Part<0>>();
    object.Add<Part<1>>();
    object.Add<Part<2>>();
    object.Add<Part<3>>();
    object.Add<Part<4>>();
    object.Add<Part<5>>();
    object.Add<Part<6>>();
    object.Add<Part<7>>();
    return object;
}

void GetComponentOfEight(benchmark::State& state) {
    engine::World world;
    const engine::SceneObject& object = EightParts(world);
    for (auto _ : state) {
        benchmark::DoNotOptimize(object.Get<Part<7>>());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(GetComponentOfEight);

// The peer: the walk with dynamic_cast that look-ups made before.
void DynamicCastWalkOfEight(benchmark::State& state) {
    engine::World world;
    const engine::SceneObject& object = EightParts(world);
    for (auto _ : state) {
        Part<7>* found = nullptr;
        for (const auto& component : object.Components()) {
            if ((found = dynamic_cast<Part<7>*>(component.get())) != nullptr) {
                break;
            }
        }
        benchmark::DoNotOptimize(found);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DynamicCastWalkOfEight);

}  // namespace
