/*
 * Times frames over many objects and counts the heap allocations made meanwhile. The replaced
 * operator new raises a global counter, which the benchmark reads on both sides of its timed loop.
 * Comparing a component that overrides Update with an empty one shows what the updates add.
 */
#include "Engine/Engine.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

namespace {

std::size_t allocationCount = 0;

}

// Replaced for the whole program, so that a benchmark can count allocations.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

// Memory comes from malloc, so both forms of delete must return it through free.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace Kestrane::Benchmarks {
namespace {

class Drifter final : public Component {
    void Update() override {
        Transform& transform = *GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() + Vector3(0.01F, 0, 0));
    }
};

class Bystander final : public Component {};

/// One frame over many objects that each have a `T`.
template <class T>
void FrameOfComponents(benchmark::State& state) {
    Application application({});
    for (int index = 0; index < state.range(0); ++index) {
        GameObject::Create()->AddComponent<T>();
    }
    // Warm-up frames keep allocations made only in the first frames out of the count.
    for (int frame = 0; frame < 3; ++frame) {
        application.RunFrame(1.0 / 60);
    }
    const std::size_t before = allocationCount;
    for ([[maybe_unused]] auto iteration : state) {
        application.RunFrame(1.0 / 60);
    }
    const std::size_t after = allocationCount;
    // This is the total over all iterations, not per frame: 100 iterations with 2 allocations each
    // report 200.
    state.counters["allocations"] = static_cast<double>(after - before);
    application.Shutdown();
}

BENCHMARK(FrameOfComponents<Drifter>)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOfComponents<Bystander>)->Arg(10000)->Unit(benchmark::kMillisecond);

}
}
