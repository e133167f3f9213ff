/*
 * Measures a frame of the engine with a scene of cubes and no game: the application steps, which
 * turns the active cubes, and the camera collects them into a render queue. One frame runs before
 * the counting starts, so first-time growth is not held against the steady state.
 */
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"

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
        // Rows of 20 from x = -10 to 9, starting at z = 20. The 300 active cubes fill the first 15
        // rows, up to z = 34.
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
    // Read before the label and counters are set, as those may allocate themselves.
    const auto count = static_cast<double>(allocations.Count());
    state.SetLabel("target: 1000 us, no allocation");
    state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
    state.counters["draws"] = static_cast<double>(queue.Entries().size());
}
BENCHMARK(SceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
