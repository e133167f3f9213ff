#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "app/game_host.h"
#include "app/headless/headless_race.h"
#include "core/game.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "race/battle_state.h"

namespace {

using namespace Engine;

struct Spinner : Component {
    void Update() override { Object().SetLocalEulerAngles({0, 90 * Time::Now(), 0}); }
};

/// The engine's own share of a frame: 2,000 objects, of which 300 are active, move, and are culled and sorted.
void SceneFrame(benchmark::State& state) {
    constexpr int kObjects = 2000;
    constexpr int kActive = 300;
    constexpr int kPerRow = 20;
    Application app;
    const Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    for (int i = 0; i < kObjects; ++i) {
        GameObject& object = GameObject::Create("Cube");
        object.SetPosition({i % kPerRow - kPerRow / 2, 0, kPerRow + i / kPerRow});
        MeshRenderer::AddTo(object, Primitives::Cube(), nullptr);
        object.AddComponent<Spinner>();
        object.SetActive(i < kActive);
    }

    RenderQueue queue;
    const auto frame = [&] {
        app.Step();
        camera.Collect(queue);
    };
    frame();
    const Bench::AllocationCounter allocations;
    for (auto _ : state) frame();
    const auto count = static_cast<double>(allocations.Count());
    state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
    state.counters["draws"] = static_cast<double>(queue.Entries().size());
}
BENCHMARK(SceneFrame)->Unit(benchmark::kMicrosecond);

/// Whole frames of a four-car race at 1280x720. Reading each picture back makes the rasteriser finish it.
void RaceFrame(benchmark::State& state) {
    Brimvale::GameHost host({.Application = {.Display = DisplayMode::Offscreen}});
    auto& race = *host.GetGame().GetAvailableState<Brimvale::BattleState>();
    const Brimvale::Autopilot pilot(race);
    Brimvale::RequestRace(host, {.TrackID = "TRACK_FREEWAYFEVER"});
    host.RunUntil([&] { return race.BattleStarted(); }, 10);
    host.App().Screenshot();

    double triangles = 0;
    double draws = 0;
    for (auto _ : state) {
        host.App().Step();
        host.App().Screenshot();
        triangles += static_cast<double>(FrameRenderer::Current().LastFrame().Triangles);
        draws += static_cast<double>(FrameRenderer::Current().LastFrame().DrawCalls);
    }
    state.counters["triangles"] = {triangles, benchmark::Counter::kAvgIterations};
    state.counters["draws"] = {draws, benchmark::Counter::kAvgIterations};
}
BENCHMARK(RaceFrame)->Iterations(900)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
