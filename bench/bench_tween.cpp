#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/routines/RoutineSystem.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"

using namespace engine;

// Counts every allocation of the program, so that a frame in steady state can
// be shown to allocate nothing.
namespace {
std::atomic<long> g_allocations{0};
}
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// The game's load: 300 endless tweens on pegs and 100 looping sequences, plus
// routines waiting on delays, all linked to their objects.
struct Scene {
    World world;
    std::vector<SceneObject*> objects;

    Scene(int tweens, int sequences, int routines) {
        TweenSystem& tw = world.Get<TweenSystem>();
        tw.SetCapacity(tweens + 2 * sequences, sequences);  // each sequence holds two tweens
        RoutineSystem& rs = world.Get<RoutineSystem>();
        for (int i = 0; i < tweens; ++i) {
            SceneObject* o = world.CreateObject("peg");
            o->GetTransform().SetPosition({float(i % 20), float(i / 20), 0});
            tw.Move(o->GetTransform(), {float(i % 20), float(i / 20) + 0.5f, 0}, 0.7f)
                .SetLoops(-1, LoopType::Yoyo)
                .SetLink(o);
            objects.push_back(o);
        }
        for (int i = 0; i < sequences; ++i) {
            SceneObject* o = world.CreateObject("pulse");
            Transform& t = o->GetTransform();
            tw.CreateSequence()
                .Append(tw.Scale(t, 1.1f, 0.4f).SetEase(Ease::OutBack))
                .Append(tw.Scale(t, 1.0f, 0.4f))
                .AppendCallback([] {})
                .SetLoops(-1)
                .SetLink(o);
        }
        for (int i = 0; i < routines; ++i) rs.Start(objects[i % objects.size()], Loop(0.25 + 0.01 * i));
        world.StepFrames(120);  // past start-up: every slot and wait in place
    }

    static Routine Loop(double seconds) {
        for (;;) co_await Wait::Seconds(seconds);
    }
};

double Min(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

void BM_TweenFrame(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 50);
    long allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        long before = g_allocations.load(std::memory_order_relaxed);
        scene.world.Step(1.0 / 60.0);
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? double(allocations) / double(frames) : 0;
    state.counters["tweens"] = scene.world.Get<TweenSystem>().ActiveTweens();
}
BENCHMARK(BM_TweenFrame)
    ->Args({300, 100})
    ->Args({1200, 400})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", Min)
    ->ReportAggregatesOnly(true);

// Making and finishing short tweens: the punch of every peg hit.
void BM_PunchChurn(benchmark::State& state) {
    Scene scene(300, 100, 0);
    TweenSystem& tw = scene.world.Get<TweenSystem>();
    tw.SetCapacity(800, 100);  // about 120 punches are under way at any time
    size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            SceneObject* o = scene.objects[next++ % scene.objects.size()];
            tw.PunchPosition(o->GetTransform(), {0.1f, 0, 0}, 0.1f).SetLink(o);
        }
        scene.world.Step(1.0 / 60.0);
    }
}
BENCHMARK(BM_PunchChurn)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", Min)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
