#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/headless/autopilot.h"
#include "race/battle_result.h"

// Short cuts through the real game, for tools and tests that want a race and not the menus before it.
namespace Brimvale {

class GameHost;

struct RaceRequest {
    std::string TrackID;
    std::string CarID{};  ///< Empty takes the starter car. The player need not own it, but see ThroughBackend.
    /// Starts the race at the backend, as a player would, so that its result is accepted. The player must then have
    /// unlocked the track and own the car (GameHostOptions::StarterCars). A ghost track is always started so, since
    /// the backend chooses its road.
    bool ThroughBackend = false;
    std::optional<std::vector<std::uint8_t>> Ghost{};  ///< A record to race against, in the player's kind of car.
    bool Alone = false;                                ///< Without the track's rivals.
};

struct RacerReport {
    std::string Name;
    std::string Car;
    bool Ghost = false;
    int Placement = -1;  ///< 0 is first; -1 did not finish.
    int TimeMS = 0;
    int Resets = 0;                     ///< Before the racer finished.
    std::vector<float> ResetDistances;  ///< Where on the lap the car was just before each of them, in m.
    int Drifts = 0;
    int StuntPoints = 0;
    int ItemsUsed = 0;
    float FastestOnRoad = 0;    ///< m/s up to the finish, with a wheel on the ground.
    float FastestInAir = 0;     ///< m/s up to the finish, with no wheel on the ground.
    std::vector<float> Course;  ///< Metres along the road from the start line, each tick from the start to the finish.
};

struct RaceReport {
    bool Finished = false;  ///< The race came to its result.
    int Ticks = 0;
    double SetupSeconds = 0;
    double TickSeconds = 0;
    std::uint64_t StateHash = 0;
    int ErrorsLogged = 0;
    BattleResult Result;               ///< Of a finished race.
    std::vector<std::uint8_t> Record;  ///< The local racer as a ghost, on any kind of track.
    std::vector<RacerReport> Racers;   ///< The local racer first.
};

/// RunRace gives up on a race that has not come to its result after this long, not counting its countdown.
constexpr int kMostRaceSeconds = 10 * 60;

/// Skips the splash screen, the terms and the tutorial, up to the home screen. Throws when the sign-in fails.
void SignIn(GameHost& host);

/// Signs in if need be and requests the race, which the next frame enters. Throws for an unknown track or car.
void RequestRace(GameHost& host, const RaceRequest& request);

/// Runs a race to its result, or for ten minutes, and then lets the other racers finish. Without a driver the local
/// racer's controls are left alone. The game is left in the race.
RaceReport RunRace(GameHost& host, const RaceRequest& request,
                   std::optional<Autopilot::Style> driver = Autopilot::Style::Computer);

}  // namespace Brimvale
