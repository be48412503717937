// The engine's events next to the peer signal library and to a plain vector of function pointers
// with their targets: invoking 1, 10 and 1,000 subscribers, and subscribing then unsubscribing
// 100, 1,000 and 10,000 (the last one subscribed is the first one to leave).
#include <benchmark/benchmark.h>

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <vector>

#include "engine/callback/Event.h"

namespace {

// A subscriber: every call adds the value to its own total.
class Counter {
public:
    void Add(int value) { total_ += value; }
    std::int64_t Total() const { return total_; }

private:
    // 64 bits wide, since a benchmark can call one counter a great many times.
    std::int64_t total_ = 0;
};

// The floor: a function and its target, called one after the other.
struct PlainCall {
    // Called with the target as its first argument; the type is erased to void*, so the function
    // has to know what it really points at.
    void (*function)(void* target, int value);
    void* target;
};

// The cast holds because the calls in this file pair AddTo with the address of a Counter.
void AddTo(void* target, int value) {
    static_cast<Counter*>(target)->Add(value);
}

// Makes one counter per subscriber, as many as the benchmark's Arg. The vector must not grow
// afterwards: subscribers keep the addresses of its elements.
std::vector<Counter> MakeCounters(const benchmark::State& state) {
    return std::vector<Counter>(static_cast<std::size_t>(state.range(0)));
}

// Runs after the timed loop. Handing the sum to DoNotOptimize makes the counters' totals a used
// result, so the compiler can't drop the additions. An item is one subscriber called: 1,000 rounds
// with 10 subscribers count as 10,000 items, which lets the sizes be compared per call.
void CountCalls(benchmark::State& state, const std::vector<Counter>& counters) {
    std::int64_t calls = 0;
    for (const Counter& counter : counters) {
        calls += counter.Total();
    }
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

using IntCallback = engine::Callback<int>;

// --- Invoking -------------------------------------------------------------------------------------

void InvokeEvent(benchmark::State& state) {
    std::vector<Counter> counters = MakeCounters(state);
    engine::Event<int> event;
    for (Counter& counter : counters) {
        // Subscribing happens before the timed loop, so the loop measures Invoke alone.
        event.Subscribe(IntCallback::Of<&Counter::Add>(&counter));
    }
    for (auto _ : state) {
        event.Invoke(1);
    }
    CountCalls(state, counters);
}
BENCHMARK(InvokeEvent)->Arg(1)->Arg(10)->Arg(1000);

void InvokePeerSignal(benchmark::State& state) {
    std::vector<Counter> counters = MakeCounters(state);
    boost::signals2::signal<void(int)> signal;
    for (Counter& counter : counters) {
        // The lambda captures the vector's element by reference and stays valid after the loop
        // variable is gone.
        signal.connect([&counter](int value) { counter.Add(value); });
    }
    for (auto _ : state) {
        signal(1);
    }
    CountCalls(state, counters);
}
BENCHMARK(InvokePeerSignal)->Arg(1)->Arg(10)->Arg(1000);

void InvokePlainCalls(benchmark::State& state) {
    std::vector<Counter> counters = MakeCounters(state);
    std::vector<PlainCall> calls;
    for (Counter& counter : counters) {
        calls.push_back({&AddTo, &counter});
    }
    // The list lives where the calls could reach it, as an event's does, and holds pointers the
    // compiler cannot follow.
    benchmark::DoNotOptimize(&calls);
    for (auto _ : state) {
        for (const PlainCall& call : calls) {
            call.function(call.target, 1);
        }
        // Makes the compiler treat memory as read and changed after every round; without it,
        // several rounds of adding 1 could be merged into one addition.
        benchmark::ClobberMemory();
    }
    CountCalls(state, counters);
}
BENCHMARK(InvokePlainCalls)->Arg(1)->Arg(10)->Arg(1000);

// --- Subscribing and unsubscribing ----------------------------------------------------------------

void SubscribeEvent(benchmark::State& state) {
    std::vector<Counter> counters = MakeCounters(state);
    for (auto _ : state) {
        // A new event in every round starts from empty, so its construction, growth and
        // destruction are part of the time.
        engine::Event<int> event;
        for (Counter& counter : counters) {
            event.Subscribe(IntCallback::Of<&Counter::Add>(&counter));
        }
        for (auto counter = counters.rbegin(); counter != counters.rend(); ++counter) {
            // The callback is built anew from the same member and target, so removal goes by
            // equality and not by a handle kept from subscribing.
            event.Unsubscribe(IntCallback::Of<&Counter::Add>(&*counter));
        }
        benchmark::DoNotOptimize(event.IsEmpty());
    }
    // An item here is one subscription together with its removal.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SubscribeEvent)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void SubscribePeerSignal(benchmark::State& state) {
    std::vector<Counter> counters = MakeCounters(state);
    // Made once and overwritten in each round, so allocating this vector isn't timed.
    std::vector<boost::signals2::connection> connections(counters.size());
    for (auto _ : state) {
        boost::signals2::signal<void(int)> signal;
        for (std::size_t i = 0; i < counters.size(); ++i) {
            Counter& counter = counters[i];
            connections[i] = signal.connect([&counter](int value) { counter.Add(value); });
        }
        for (auto connection = connections.rbegin(); connection != connections.rend(); ++connection) {
            connection->disconnect();
        }
        benchmark::DoNotOptimize(signal.empty());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SubscribePeerSignal)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void SubscribePlainCalls(benchmark::State& state) {
    std::vector<Counter> counters = MakeCounters(state);
    for (auto _ : state) {
        std::vector<PlainCall> calls;
        for (Counter& counter : counters) {
            calls.push_back({&AddTo, &counter});
        }
        // The last equal entry goes, as the event's rule says.
        for (auto counter = counters.rbegin(); counter != counters.rend(); ++counter) {
            // Searching from the back finds the target at the first step, because the counters
            // leave in the reverse of the order they came. Erasing the last entry also moves no
            // others, so this is the list's best case.
            for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
                if (call->function == &AddTo && call->target == &*counter) {
                    // A reverse iterator's base() is one place past its element. With three
                    // entries, rbegin() stands for index 2 but its base() is index 3, so it is
                    // advanced by one first. The break is needed because erase invalidates `call`.
                    calls.erase(std::next(call).base());
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(calls.empty());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SubscribePlainCalls)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
