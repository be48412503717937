// Cost of one physics step with 100 moving bodies among 500 trigger volumes, the overlap events
// it delivers and its heap allocations.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/support/HeapCounter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerListener.h"
#include "engine/scene/World.h"

namespace {

constexpr int VOLUME_COLUMNS = 25;
constexpr int VOLUME_ROWS = 20;
constexpr float VOLUME_SPACING = 4;
constexpr int BODY_COUNT = 100;
constexpr float BODY_SPEED = 3;
// Bodies turn back after this many steps, so that they stay among the volumes however long it runs.
constexpr int STEPS_PER_LEG = 250;

using engine::Vec3;

// An area that counts what it hears, as the game's areas would react to it.
class CountingArea : public engine::Component, public engine::TriggerListener {
public:
    explicit CountingArea(std::int64_t* events) : events_(events) {}
    void OnTriggerEnter(engine::Collider&) override { ++*events_; }
    void OnTriggerLeave(engine::Collider&) override { ++*events_; }

private:
    std::int64_t* events_;
};

void PhysicsStep(benchmark::State& state) {
    engine::World world;
    std::int64_t events = 0;
    for (int row = 0; row < VOLUME_ROWS; ++row) {
        for (int column = 0; column < VOLUME_COLUMNS; ++column) {
            auto& volume = world.CreateObject("Volume");
            volume.Node().SetPosition(
                {static_cast<float>(column) * VOLUME_SPACING, 0, static_cast<float>(row) * VOLUME_SPACING});
            volume.Node().SetEuler({0, static_cast<float>((row * 7 + column * 13) % 90), 0});
            auto& box = volume.Add<engine::BoxCollider>();
            box.isTrigger = true;
            box.size = {2, 2, 2};
            volume.Add<CountingArea>(&events);
        }
    }
    std::vector<engine::RigidBody*> bodies;
    engine::Random& random = world.Random();
    for (int i = 0; i < BODY_COUNT; ++i) {
        auto& walker = world.CreateObject("Walker");
        walker.Node().SetPosition({random.Range(0.0f, VOLUME_COLUMNS * VOLUME_SPACING), 0.9f,
                                   random.Range(0.0f, VOLUME_ROWS * VOLUME_SPACING)});
        auto& body = walker.Add<engine::RigidBody>();
        body.useGravity = false;
        const float heading = random.Range(0.0f, 6.2832f);
        body.velocity = Vec3(std::sin(heading), 0, std::cos(heading)) * BODY_SPEED;
        auto& capsule = walker.Add<engine::CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 1.8f;
        bodies.push_back(&body);
    }

    auto& physics = world.System<engine::PhysicsWorld>();
    std::int64_t steps = 0;
    auto step = [&] {
        if (++steps % STEPS_PER_LEG == 0) {
            for (engine::RigidBody* body : bodies) {
                body->velocity = -body->velocity;
            }
        }
        physics.Run(engine::World::PHYSICS_STEP);
    };
    for (int i = 0; i < STEPS_PER_LEG; ++i) {
        step();
    }
    // Allocations counted over steps of their own: the benchmark library allocates around its timed loop.
    const std::size_t allocationsBefore = bench_support::HeapAllocations();
    for (int i = 0; i < STEPS_PER_LEG; ++i) {
        step();
    }
    state.counters["heap_allocations_per_step"] =
        static_cast<double>(bench_support::HeapAllocations() - allocationsBefore) / STEPS_PER_LEG;
    const std::int64_t eventsBefore = events;
    const std::int64_t stepsBefore = steps;
    for (auto _ : state) {
        step();
    }
    state.counters["events_per_step"] =
        static_cast<double>(events - eventsBefore) / static_cast<double>(steps - stepsBefore);
}
BENCHMARK(PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
