/*
 * Measures what a player sees: the time to the first frame, frames of a race on each listed track,
 * and the idle home screen. Each benchmark makes its own windowed host. They are timed by the wall
 * clock, since waiting for the display or the next frame is part of a frame's length.
 */
#include <benchmark/benchmark.h>

#include <fstream>

#include "app/game_host.h"
#include "app/headless/headless_race.h"
#include "core/game.h"
#include "engine/platform/frame_pacer.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/time.h"
#include "race/battle_state.h"

// The real game in a real window of 1280x720. scripts/bench provides a display, with the software rasteriser.
namespace Brimvale {
namespace {

GameHostOptions InAWindow() {
    return {.Application = {.Display = Engine::DisplayMode::Window}};
}

// Reads the status file word by word; the number after VmRSS: is in kilobytes, so 204800 gives
// 200. Where the file or the field does not exist, the result is 0.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmRSS:") status >> kilobytes;
    }
    return kilobytes / 1024;
}

void FirstFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        // Made inside the loop, so that the whole start-up is timed along with the first step.
        GameHost host(InAWindow());
        host.App().Step();
    }
    state.SetLabel("target: 1000 ms, as a new player");
}
BENCHMARK(FirstFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The first 20 seconds after the start, when the cars are still together.
void RaceFrame(benchmark::State& state, const char* trackID) {
    GameHost host(InAWindow());
    BattleState& race = *host.GetGame().GetAvailableState<BattleState>();
    const Autopilot pilot(race);
    RequestRace(host, {.TrackID = trackID});
    // Loading and the countdown pass here, untimed; the frames are counted from the start of the
    // battle.
    host.RunUntil([&] { return race.BattleStarted(); }, 10);

    double triangles = 0;
    for ([[maybe_unused]] auto iteration : state) {
        host.App().Step();
        triangles += static_cast<double>(Engine::FrameRenderer::Current().LastFrame().Triangles);
    }
    state.counters["triangles"] = {triangles, benchmark::Counter::kAvgIterations};
    state.counters["resident_MB"] = ResidentMegabytes();
    state.SetLabel("target: 33 ms (aim 16.7), 250 MB");
}

// Runs while the program's globals are initialised, so the races are registered before main looks
// for benchmarks. The names are string literals, so the pointers handed over stay valid until the
// races run.
[[maybe_unused]] const bool registered = [] {
    for (const char* track :
         {"TRACK_FREEWAYFEVER", "TRACK_CARROTVALLEY", "TRACK_SUNFRANCISCO", "TRACK_JURASSICTRACK", "TRACK_SKYCIRCUIT",
          "TRACK_SPACEYAM", "TRACK_CRAZYTOWERS", "TRACK_MONTECARLOS", "TRACK_ARTTEST", "TRACK_CANYONLEAP",
          "TRACK_MOONSHOT", "TRACK_RAZORSEDGE", "TRACK_SALTFLATS", "TRACK_COINCOAST", "TRACK_GEMGORGE",
          "TRACK_GHOSTDUEL", "TRACK_WILDCARD"}) {
        benchmark::RegisterBenchmark((std::string("RaceFrame/") + track).c_str(), RaceFrame, track)
            ->Iterations(20 * kFramesPerSec)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

/// The home screen, left alone for more than half a minute.
void IdleMenuFrame(benchmark::State& state) {
    GameHost host(InAWindow());
    SignIn(host);
    // Passes the idle time in 120 large steps instead of waiting for it.
    for (int frame = 0; frame < 120; ++frame) host.App().Step(Engine::Time::kMaxDeltaTime);

    Engine::FramePacer pacer;
    for ([[maybe_unused]] auto iteration : state)
        host.App().Step(pacer.WaitForNextFrame(Engine::Time::TargetFrameRate()));
    state.SetLabel("target: 50 ms a frame, mostly asleep");
}
BENCHMARK(IdleMenuFrame)->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Brimvale
