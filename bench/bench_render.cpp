/*
 * Times one fixed scene with Google Benchmark, once for drawing alone and once for a whole world
 * step. Each benchmark builds its own scene before its loop, so set-up and the first step stay out
 * of the timing. With 2,000 circles and 50 labels in both, the gap between the two results is what
 * a step costs beyond drawing. A scene that cannot open its display ends the benchmark with the
 * error text instead of a time.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"

using namespace engine;

namespace {

// Fixed scene: 2,000 circles spread over the board and 50 labels, on the
// software renderer off-screen, as CI draws.
struct Scene {
    World world{{.headless = false}};
    RenderSystem* render = nullptr;

    bool Build(int circles, int labels, std::string& error) {
        // Has to come before the display opens, as SDL reads the variable when its video part
        // starts. The last argument replaces a driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (!world.Get<Display>().Open({.title = "bench", .software = true, .vsync = false}, error))
            return false;
        render = &world.Get<RenderSystem>();
        world.CreateObject("camera")->AddComponent<Camera>()->orthographicSize = 8;
        // A fixed seed gives the same scene on each run. The top 24 bits fit a float exactly, so
        // the largest value, 16777215 / 16777216, still stays below 1.
        uint32_t seed = 12345;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < circles; ++i) {
            SceneObject* o = world.CreateObject("circle");
            o->GetTransform().SetPosition({next() * 9 - 4.5f, next() * 16 - 8, 0});
            auto* s = o->AddComponent<ShapeRenderer>();
            s->SetCircle(0.08f + next() * 0.12f);
            s->SetColor(Color(next(), next(), next(), 1));
        }
        SceneObject* canvas = world.CreateObject("canvas");
        canvas->AddComponent<UiCanvas>();
        for (int i = 0; i < labels; ++i) {
            SceneObject* o = world.CreateObject("label", canvas);
            // Two columns, even labels on the left and odd ones on the right, each 36 units below
            // the one before: with 50 labels the last sits at 900 - 36 * 49 = -864.
            o->AddComponent<UiRect>()->Place({0.5f, 0.5f}, {400, 60},
                                             {(i % 2 ? 250.0f : -250.0f), 900.0f - 36.0f * i});
            auto* label = o->AddComponent<UiLabel>();
            label->fontSize = 40;
            label->SetText(std::to_string(i * 37) + " <sprite name=\"coin\"> <color=#FFD54F>x" +
                           std::to_string(i) + "</color>");
        }
        world.Step(1.0 / 60);  // the first frame rasterises the texts; it is not measured
        return true;
    }
};

void BM_RenderFrame(benchmark::State& state) {
    Scene scene;
    std::string error;
    if (!scene.Build(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) scene.render->OnDraw();
    // Read after the loop, so it tells of the last frame drawn; a changed count means the times no
    // longer compare.
    state.counters["renderers"] = static_cast<double>(scene.render->LastDrawCount());
}
BENCHMARK(BM_RenderFrame)
    ->Args({2000, 50})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_WorldStep(benchmark::State& state) {
    Scene scene;
    std::string error;
    if (!scene.Build(2000, 50, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) scene.world.Step(1.0 / 60);
}
BENCHMARK(BM_WorldStep)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
