#pragma once

#include <functional>
#include <memory>

#include "core/game.h"
#include "engine/base/clock.h"
#include "race/battle_player.h"
#include "race/battle_state.h"
#include "race/input/battle_input.h"
#include "support/fake_backend.h"
#include "support/log_capture.h"
#include "vehicle/bullet/bullet_physics.h"

namespace Brimvale {

/// A closed, level circuit with gravel and walls: two straights of that length (metres) joined by half circles.
std::vector<RoadPiece> OvalRoad(int straightLength = 200);

/// A Normal track on that road, on which the computer drivers pick any car.
TrackConfiguration TestTrack(std::vector<RoadPiece> road = OvalRoad(), int maxPlayers = 4, int laps = 1,
                             std::string trackID = "TRACK_TEST");

/// The real game logic, with every logic state and the real physics, but with no scene, a FakeBackend, a virtual clock
/// and three plain cars: "CAR_A", "CAR_B" and "CAR_C". The player owns the first. For the shipped content and the
/// presentation, use GameHost.
class RaceFixture {
public:
    explicit RaceFixture(std::vector<TrackConfiguration> tracks = {TestTrack()}, std::uint64_t seed = 1);

    /// Passes the login, up to the home screen.
    void SignIn();
    /// Enters a race on the backend's track of that index, signing in first if need be. One tick of it has then run.
    void StartRace(std::size_t trackIndex = 0);
    /// Frames of one tick each.
    void Run(int frames);
    /// False when it is not done after that many seconds of game time.
    bool RunUntil(const std::function<bool()>& done, float seconds = 120);
    void RunCountdown();
    bool RunToResult();

    BattlePlayer& Racer(std::size_t slot) const { return *Game.Players.at(slot); }

    /// What every car carries. Change them before the race starts.
    Brimvale::Game::ItemsGenerator Items = [] { return Item::ItemSet(); };
    Brimvale::Game::ItemsGenerator Utilities = Items;

    Testing::LogCapture Log;
    Engine::VirtualClock Clock;
    FakeBackend Backend;  ///< Lists every track.
    BulletPhysics Physics;
    /// Keeps whatever control byte a test puts into it, except during the countdown.
    std::shared_ptr<IBattleInput> Input;
    Brimvale::Game Game;
    BattleState& Race;

private:
    Brimvale::Game::Content Prepare(std::vector<TrackConfiguration> tracks, std::uint64_t seed);
    BattleState& RegisterStates();

    Engine::ScopedClock scopedClock{Clock};
};

/// A plain car that cruises at about 72 m/s.
std::shared_ptr<CarConfiguration> PlainCar(std::string vehicleID);

}  // namespace Brimvale
