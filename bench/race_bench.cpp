/*
 * Measures the game without its presentation: one simulation tick of a running race, and the
 * entering of a race. The tick benchmark drives a whole host by autopilot, runs one lap untimed to
 * get past the first-time work, and then counts allocations around each timed tick. The set-up
 * benchmark signs in once and starts a race anew in every iteration.
 */
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "app/game_host.h"
#include "app/headless/headless_race.h"
#include "core/game.h"
#include "race/battle_player.h"
#include "race/battle_state.h"
#include "support/race_fixture.h"

namespace Brimvale {
namespace {

/// One tick of four cars on a shipped track, with their items and the stunt rules.
/// Starting an item's effect may allocate.
void FourCarRaceTick(benchmark::State& state) {
    GameHost host({.Presentation = false});
    Game& game = host.GetGame();
    BattleState& race = *game.GetAvailableState<BattleState>();
    const Autopilot autopilot(race);
    RequestRace(host, {.TrackID = "TRACK_FREEWAYFEVER"});
    // With the shipped number of laps the race could end during the five simulated minutes, and
    // the later ticks would then measure something else.
    game.TrackConfig.Laps = std::numeric_limits<int>::max();

    int ticksSinceItemUse = 0;
    const auto tick = [&] {
        game.GameState.Tick();
        ++ticksSinceItemUse;
        for (const Item::ItemEvent& event : race.ItemEventQueue.Peek()) {
            if (event.EventType == Item::ItemEvent::ItemEventType::ItemUsed) ticksSinceItemUse = 0;
        }
        // Emptied after every tick, or the same use of an item would be seen again and keep
        // setting the counter back to 0.
        race.ItemEventQueue.Clear();
        race.LocalPlayer().ResetStuntPointsGained();
    };
    do tick();
    while (race.LocalPlayer().LapsCompleted() < 1);

    double steadyAllocations = 0;
    for (auto _ : state) {
        host.App().SimulatedClock().Advance(kFixedTimeStepSec);
        const Bench::AllocationCounter allocations;
        tick();
        // The tick that uses an item leaves the counter at 0 and the next one at 1; both are left
        // out, and counting resumes at 2.
        if (ticksSinceItemUse > 1) steadyAllocations += static_cast<double>(allocations.Count());
    }
    const auto ticks = static_cast<double>(state.iterations());
    state.SetLabel("target: 21 us (800 times real time; aim 1,250), no steady allocation");
    state.counters["steady_allocations"] = steadyAllocations;
    // Simulated seconds divided by the time spent: 10 seconds of racing in 0.0125 show as 800.
    state.counters["times_real_time"] = {ticks * kFixedTimeStepSec, benchmark::Counter::kIsRate};
}
BENCHMARK(FourCarRaceTick)->Iterations(5 * 60 * kFramesPerSec)->Unit(benchmark::kMicrosecond);

/// Entering a four-car race on a 4 km circuit, without its scenery.
void RaceSetUp(benchmark::State& state) {
    RaceFixture fixture({TestTrack(OvalRoad(1760))});
    fixture.SignIn();
    for (auto _ : state) fixture.StartRace();
    state.SetLabel("target: 250 ms");
    state.counters["metres"] = fixture.Race.TotalTrackDistance;
}
BENCHMARK(RaceSetUp)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Brimvale
