/*
 * Measures the road code without a window: baking a track from its pieces to its optimal path, and
 * the queries that a car makes against the result. The query benchmark first fills the path's
 * caches for a whole lap, then walks the lap again metre by metre while counting allocations. Each
 * step turns a distance into a road piece, places a car on it, and passes that position through
 * the remaining lookups.
 */
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include "app/game_host.h"
#include "core/game.h"
#include "race/road/optimal_path.h"
#include "track/i_road_generator.h"
#include "track/racing_line/path_util.h"
#include "track/road_util.h"

namespace Brimvale {
namespace {

/// A long road, from its authored pieces to its racing line: the longest circuit, and the longest road of all.
void TrackBake(benchmark::State& state, const char* trackID) {
    const GameHost host({.Presentation = false});
    const auto generator = host.GetGame().FindTrackConfig(trackID)->RoadGenerator();
    // Both generating the pieces and computing the path are timed. The result is handed to
    // DoNotOptimize, so the compiler cannot drop the work.
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(GenerateOptimalPath(generator->Generate()));
    // Generates the road once more, outside the loop, only to report its length beside the time.
    state.counters["metres"] = RoadUtil::TotalDistance(generator->Generate());
    state.SetLabel("target: 150 ms for 4 km");
}
BENCHMARK_CAPTURE(TrackBake, SpaceYam, "TRACK_SPACEYAM")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TrackBake, SaltFlats, "TRACK_SALTFLATS")->Unit(benchmark::kMillisecond);

/// What a car asks of the road and the racing line in a tick, once for each metre of the longest circuit.
void RoadQueries(benchmark::State& state) {
    const GameHost host({.Presentation = false});
    const std::vector<RoadPiece> road = host.GetGame().FindTrackConfig("TRACK_SPACEYAM")->RoadGenerator()->Generate();
    RoadPath path = GenerateOptimalPath(road);
    const float lap = RoadUtil::TotalDistance(road);
    // Rounded down, so the last query stays within the lap: for 4,000.7 metres it is at 3,999.5.
    const auto metres = static_cast<int>(lap);
    // The caches grow once to a lap's length, and then never again.
    for (int metre = 0; metre < metres; ++metre) {
        FullRoadPosition position;
        position.Distance = static_cast<float>(metre);
        path.AddCachedNearbyCurvatureDot(position, 0.5f);
        path.AddRoadAheadCurvatureSignForDrift(position, 5.0f, 1.0f);
    }

    double queries = 0.0;
    double allocationCount = 0.0;
    for ([[maybe_unused]] auto iteration : state) {
        // Counted inside the loop, so that what the benchmark library allocates for itself is left out.
        const Bench::AllocationCounter allocations;
        for (int metre = 0; metre < metres; ++metre) {
            // Half a metre off the positions that filled the caches, so the lookups fall between
            // the stored points instead of right on them.
            const float distance = static_cast<float>(metre) + 0.5f;
            int index = 0;
            float t = 0.0f;
            // Fills in index and t, on which the calls below depend.
            RoadUtil::DistanceToRoadPiece(road, distance, index, t);
            const RoadPiece& piece = road[index];
            const Math::Vector3 carPosition = RoadUtil::RoadLStoWS(piece, 0.3f, t) + piece.Up;
            const float x = RoadUtil::WSPositionToRoadLSX(piece, carPosition);
            benchmark::DoNotOptimize(RoadUtil::WSPositionToDistanceAccurate(piece, carPosition, x));
            benchmark::DoNotOptimize(RoadUtil::CalculateAdvancementDirection(piece, carPosition));
            benchmark::DoNotOptimize(RoadUtil::RoadBasisAsRotation(piece));
            benchmark::DoNotOptimize(RoadUtil::CalculateRoadMedianForDistance(road, distance));

            Math::Vector2 onPath;
            benchmark::DoNotOptimize(PathUtil::RoadPositionToRoadPathPosition(
                path, index, true, piece.LeftGravelWidth, piece.RightGravelWidth, carPosition, onPath));
            // Looks 20 metres ahead, so near the end of the lap the distance passes the lap's
            // length: from 3,999.5 it asks for 4,019.5.
            benchmark::DoNotOptimize(PathUtil::CalculateRoadPositionForDistance(path, distance + 20.0f, true));
            benchmark::DoNotOptimize(PathUtil::CalculateRoadPathPositionForDistance(path, distance, true));
            FullRoadPosition position;
            position.Set(index, distance, carPosition);
            float cached = 0.0f;
            benchmark::DoNotOptimize(path.TryGetCachedNearbyCurvatureDot(position, cached));
            path.AddRoadAheadCurvatureSignForDrift(position, 5.0f, 1.0f);
            // The number of road and path calls in this loop body, counted by hand. Adding or
            // removing one means changing it, or the time per query comes out wrong.
            queries += 12.0;
        }
        allocationCount += static_cast<double>(allocations.Count());
    }
    state.SetLabel("target: no allocation");
    state.counters["allocations"] = allocationCount;
    state.counters["queries"] = queries;
    // The inverted rate is time divided by queries: 48,000 queries in 4.8 ms show as 100 ns each.
    state.counters["per_query"] =
        benchmark::Counter(queries, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(RoadQueries)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Brimvale
