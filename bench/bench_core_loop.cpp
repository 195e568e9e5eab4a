// Allocations per tick of the update loop and per bus publication, and the cost
// of the world's per-frame dispatch against a plain virtual loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "core/events/RBuss.h"
#include "core/update/UpdateManager.h"
#include "engine/scene/World.h"

namespace {
std::atomic<long long> g_allocations{0};
}

// The replacements below pair malloc with free themselves; GCC cannot see that
// through the inlined operators and warns at every call site.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return operator new(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

using KivCore::RBuss;
using KivCore::UpdateManager;

long long g_sink = 0;

struct PlainClient : KivCore::IUpdateable {
    long long value = 0;
    void ManagedUpdate() override { g_sink += ++value; }
};

struct ComponentClient : engine::Component, KivCore::IUpdateable {
    long long value = 0;
    void OnEnable() override { UpdateManager::Register(this); }
    void OnDisable() override { UpdateManager::Unregister(this); }
    void ManagedUpdate() override { g_sink += ++value; }
};

struct TickREvent : KivCore::REvent {
    int frame = 0;
};

// Allocations per update-loop tick with 1,000 plain clients and 1,000 components.
void BM_UpdateLoopTick(benchmark::State& state) {
    UpdateManager::ResetProcessStateForTests();
    engine::World world;
    world.CreateObject("Updates")->AddComponent<UpdateManager>();
    std::vector<std::unique_ptr<PlainClient>> plain;
    for (int i = 0; i < 1000; ++i) {
        plain.push_back(std::make_unique<PlainClient>());
        UpdateManager::Register(plain.back().get());
    }
    for (int i = 0; i < 1000; ++i) world.CreateObject("client")->AddComponent<ComponentClient>();
    UpdateManager::TickUpdate();  // lets the lists grow
    long long allocations = 0, ticks = 0;
    for (auto _ : state) {
        long long before = g_allocations.load();
        UpdateManager::TickUpdate();
        allocations += g_allocations.load() - before;
        ++ticks;
    }
    state.counters["clients"] = static_cast<double>(UpdateManager::UpdateCount());
    state.counters["allocs_per_tick"] = static_cast<double>(allocations) / static_cast<double>(ticks);
    UpdateManager::ResetProcessStateForTests();
}
BENCHMARK(BM_UpdateLoopTick);

// Allocations per publication to 100 subscribers, half of them tied to objects.
void BM_BusPublish(benchmark::State& state) {
    RBuss::ClearSubs();
    engine::World world;
    std::vector<engine::Component*> owners;
    for (int i = 0; i < 50; ++i)
        owners.push_back(world.CreateObject("owner")->AddComponent<engine::Component>());
    for (int i = 0; i < 50; ++i)
        RBuss::OnEvent<TickREvent>().Subscribe([](const TickREvent& e) { g_sink += e.frame; });
    for (auto* owner : owners)
        RBuss::OnEvent<TickREvent>().TakeUntilDisable(*owner).Subscribe(
            [](const TickREvent& e) { g_sink -= e.frame; });
    TickREvent message;
    RBuss::Publish(message);
    long long allocations = 0, publications = 0;
    for (auto _ : state) {
        long long before = g_allocations.load();
        ++message.frame;
        RBuss::Publish(message);
        allocations += g_allocations.load() - before;
        ++publications;
    }
    state.counters["subscribers"] = 100;
    state.counters["allocs_per_publish"] =
        static_cast<double>(allocations) / static_cast<double>(publications);
    RBuss::ClearSubs();
}
BENCHMARK(BM_BusPublish);

struct Worker : engine::Component {
    long long value = 0;
    void OnFrame() override { g_sink += ++value; }
};

// One frame of the world over 10,000 components against a plain loop calling
// the same work on the same objects. Each side runs in blocks of its own, so
// both see the cache as they leave it; the minimum per frame over the blocks counts.
void BM_WorldDispatchAgainstPlainLoop(benchmark::State& state) {
    engine::World world;
    world.GetTime().SetFixedDelta(1e9f);  // no physics steps: frame hooks only
    std::vector<Worker*> workers;
    for (int i = 0; i < 10000; ++i) workers.push_back(world.CreateObject("worker")->AddComponent<Worker>());
    world.Step(1.0 / 60);  // first-frame hooks
    constexpr int kBlock = 20;
    double worldBest = 1e300, plainBest = 1e300;
    long long allocations = 0, frames = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        long long before = g_allocations.load();
        auto t0 = Clock::now();
        for (int f = 0; f < kBlock; ++f) world.Step(1.0 / 60);
        auto t1 = Clock::now();
        allocations += g_allocations.load() - before;
        frames += kBlock;
        // The same virtual hook through the base type, as any loop over mixed
        // components must call it; calling Worker::Work directly would let the
        // compiler devirtualise and inline it, which no engine loop can do.
        for (int f = 0; f < kBlock; ++f)
            for (engine::Component* w : workers) w->OnFrame();
        auto t2 = Clock::now();
        worldBest = std::min(worldBest, std::chrono::duration<double, std::micro>(t1 - t0).count() / kBlock);
        plainBest = std::min(plainBest, std::chrono::duration<double, std::micro>(t2 - t1).count() / kBlock);
    }
    state.counters["world_us"] = worldBest;
    state.counters["plain_us"] = plainBest;
    state.counters["ratio"] = worldBest / plainBest;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_WorldDispatchAgainstPlainLoop)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
