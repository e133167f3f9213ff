#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "app/game_host.h"
#include "app/headless/track_stage.h"
#include "race/road/optimal_path.h"
#include "support/shipped_tracks.h"
#include "track/authored/track_component.h"
#include "track/racing_line/path_util.h"
#include "track/road_util.h"
#include "track/track_data_manager.h"

namespace Brimvale {
namespace {

constexpr const char* kLongestTrack = "TRACK_SALTFLATS";

/// Baking a 4 km road and finding its racing line. Target: 150 ms.
void BakeWithRacingLine(benchmark::State& state) {
    const GameHost host({.Presentation = false});
    TrackComponent& track = *TrackDataManager::GetTrackComponent(kLongestTrack);
    for (auto _ : state) state.counters["metres"] = GenerateOptimalPath(track.Generate()).TotalPathDistance();
}
BENCHMARK(BakeWithRacingLine)->Unit(benchmark::kMillisecond);

/// Growing the densest scenery and meshing its road, and removing both again.
void StageTrack(benchmark::State& state) {
    const GameHost host({.Presentation = false});
    for (auto _ : state) const TrackStage stage(*TrackDataManager::GetTrackRoot("TRACK_JURASSICTRACK"));
}
BENCHMARK(StageTrack)->Unit(benchmark::kMillisecond);

/// What a car asks about its place in a tick. Target: no allocation.
void RoadAndLineQueries(benchmark::State& state) {
    const std::vector<RoadPiece>& road = ShippedRoad(kLongestTrack);
    const RoadPath line = GenerateOptimalPath(road);
    float distance = 0;
    double allocated = 0;
    for (auto _ : state) {
        const Bench::AllocationCounter allocations;
        distance = std::fmod(distance + 1.2f, line.TotalPathDistance());
        int index = 0;
        float t = 0;
        Math::Vector2 onPath;
        RoadUtil::DistanceToRoadPiece(road, distance, index, t);
        const Math::Vector3 point = PathUtil::CalculateRoadPositionForDistance(line, distance, true);
        benchmark::DoNotOptimize(RoadUtil::CalculateAdvancementDirection(road[index], point));
        benchmark::DoNotOptimize(RoadUtil::WSPositionToDistanceAccurate(
            road[index], point, RoadUtil::WSPositionToRoadLSX(road[index], point)));
        benchmark::DoNotOptimize(
            PathUtil::RoadPositionToRoadPathPosition(line, index, true, 0.3f, 0.3f, point, onPath));
        allocated += static_cast<double>(allocations.Count());
    }
    state.counters["allocations"] = allocated;
}
BENCHMARK(RoadAndLineQueries);

}  // namespace
}  // namespace Brimvale
