#include <benchmark/benchmark.h>

#include "app/game_host.h"
#include "core/game.h"
#include "race/road/optimal_path.h"
#include "track/i_road_generator.h"
#include "track/road_util.h"

namespace Brimvale {
namespace {

/// The longest circuit, from its authored pieces to its racing line.
void TrackBake(benchmark::State& state) {
    const GameHost host({.Presentation = false});
    const auto generator = host.GetGame().FindTrackConfig("TRACK_SPACEYAM")->RoadGenerator();
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(GenerateOptimalPath(generator->Generate()));
    state.counters["metres"] = RoadUtil::TotalDistance(generator->Generate());
    state.SetLabel("target: 150 ms for 4 km");
}
BENCHMARK(TrackBake)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Brimvale
