/*
 * Takes the game from any state into a requested race and, in RunRace, through to a report on it.
 * Everything waits by running the host's frames, so time limits count simulated seconds.
 * RequestRace signs in first when there is no account yet, and leaves a race that is still on.
 * RunRace then attaches the driver and the observer before the first frame of the race, and
 * gathers what they saw.
 */
#include "app/headless/headless_race.h"

#include <algorithm>
#include <atomic>
#include <span>
#include <stdexcept>

#include "app/game_host.h"
#include "app/headless/race_observer.h"
#include "core/game.h"
#include "engine/base/log.h"
#include "menus/flow/login_screen_state.h"
#include "menus/flow/main_menu_state.h"
#include "race/battle_player.h"
#include "race/battle_state.h"
#include "services/account/player_account_details.h"
#include "services/backend/backend.h"

namespace Brimvale {
namespace {

constexpr const char* kPlayerName = "Driver";
constexpr float kLongestRequestSecs = 20;
constexpr float kLongestRaceSecs = kMostRaceSeconds + BattleState::StartingCountdown;
constexpr float kLongestWaitForOthersSecs = 60;

// Runs frames until the request completes. A timeout is not told apart from a refusal: both throw
// the same sentence.
template <typename T>
T Await(GameHost& host, const Engine::Future<T>& request, const std::string& what) {
    host.RunUntil([&] { return request.IsCompleted(); }, kLongestRequestSecs);
    if (request.Error() || !request.Succeeded()) throw std::runtime_error("The backend did not " + what + ".");
    return request.Value();
}

// No name means index 0, the first configured car.
int IndexOfCar(const std::string& carID) {
    if (carID.empty()) return 0;
    const auto car = std::ranges::find(Game::AllCarConfigs, carID, &CarConfiguration::VehicleID);
    if (car == Game::AllCarConfigs.end()) throw std::invalid_argument("There is no car \"" + carID + "\".");
    return static_cast<int>(car - Game::AllCarConfigs.begin());
}

// An unknown track throws before the backend is asked. One that the game knows but the backend
// does not list gets bare data, with just its ID and type.
TrackMetaData FindTrack(GameHost& host, const std::string& trackID) {
    const TrackConfiguration* config = host.GetGame().FindTrackConfig(trackID);
    if (!config) throw std::invalid_argument("There is no track \"" + trackID + "\".");
    const std::vector<TrackMetaData> listed = Await(host, host.GetGame().Backend.GetTracksList(), "list its tracks");
    const auto found = std::ranges::find(listed, trackID, &TrackMetaData::TrackID);
    return found != listed.end() ? *found : TrackMetaData{.TrackID = trackID, .Type = config->TrackType};
}

// Raises the amount owned to at least 1 in the account details held here: 0 becomes 1, while 3
// stays 3. It needs the details that a sign-in brings.
void SelectCar(Game& game, int carIndex) {
    game.LocalPlayerCarConfigIndex = carIndex;
    VirtualGoods& owned = game.Player.accountDetails->VirtualGoods;
    const std::string& carID = game.LocalPlayerCarConfig().VehicleID;
    owned.Set(carID, std::max(owned.AmountOrZero(carID), 1));
}

/// Runs whole frames, as the result screen does. The local racer's run is over: a challenge's car that a script
/// stopped short of its finish has come to rest and never gets there.
void LetOthersFinish(GameHost& host) {
    const Game& game = host.GetGame();
    // The minimum keeps the span valid when there are no players at all.
    const auto others = std::span(game.Players).subspan(std::min<std::size_t>(1, game.Players.size()));
    // With no others this is true at once. Running out of time is no error: whoever is still
    // driving is reported unfinished.
    host.RunUntil([&] { return std::ranges::all_of(others, &BattlePlayer::Finished); }, kLongestWaitForOthersSecs);
}

// Name, placement, time and stunt points come from the racer itself; the rest was counted by the
// observer during the race.
RacerReport ReportOn(const BattlePlayer& racer, const RaceObserver::Tally& tally) {
    return {.Name = racer.Name,
            .Car = racer.CarConfig->VehicleID,
            .Ghost = racer.IsGhost,
            .Placement = racer.Placement,
            .TimeMS = racer.TimeMS,
            .Resets = tally.Resets,
            .ResetDistances = tally.ResetDistances,
            .Drifts = tally.Drifts,
            .StuntPoints = racer.StuntPointsTotal(),
            .ItemsUsed = tally.ItemsUsed,
            .FastestOnRoad = tally.FastestOnRoad,
            .FastestInAir = tally.FastestInAir,
            .Course = tally.Course};
}

}  // namespace

void SignIn(GameHost& host) {
    StateMachine& machine = host.GetGame().GameState;
    machine.SetState<LoginScreenState>();
    // The state is only requested above; this frame enters it, so that the login runs on an active
    // screen.
    host.StepFrame();
    machine.GetAvailableState<LoginScreenState>()->PerformLogin(/*startFTUE=*/false, kPlayerName);
    if (!host.RunUntil([&] { return machine.IsInState<MainMenuState>(); }, kLongestRequestSecs)) {
        throw std::runtime_error("The sign-in failed.");
    }
}

void RequestRace(GameHost& host, const RaceRequest& request) {
    Game& game = host.GetGame();
    // Looked up first, so that an unknown car throws before the game's state is touched.
    const int carIndex = IndexOfCar(request.CarID);
    if (!game.Player.accountDetails) SignIn(host);
    if (game.GameState.IsInState<BattleState>()) {
        game.ReturnToMainMenuFromBattle(true);
        // Carries out the return to the menu before a new race is prepared.
        host.StepFrame();
    }

    TrackMetaData track = FindTrack(host, request.TrackID);
    if (request.ThroughBackend || track.IsGhostTrack) {
        // In the car that is raced, which the backend holds the result and the ghost to.
        game.LocalPlayerCarConfigIndex = carIndex;
        Await(host, game.StartBattle(track), "start the race in " + game.LocalPlayerCarConfig().VehicleID);
    } else {
        // Keeps a ghost from joining by chance; a requested one sets this back to 1 below.
        track.GhostChance = 0;
        game.SelectTrack(track);
    }
    SelectCar(game, carIndex);
    // This and the ghost below change the track chosen above, so they have to follow its
    // selection.
    if (request.Alone) game.TrackConfig.MaxPlayers = 1;
    if (request.Ghost) {
        game.TrackMetaData.GhostChance = 1;
        // Replaces whatever records there were, so that the given one is the only candidate.
        game.BattleRecords = {
            BattleRecord(track.TrackID, "Ghost", game.LocalPlayerCarConfig().VehicleID, 1, 0, *request.Ghost)};
    }
    game.GameState.SetState<BattleState>();
}

RaceReport RunRace(GameHost& host, const RaceRequest& request, std::optional<Autopilot::Style> driver) {
    std::atomic<int> errors = 0;
    // Listens from before the request, so that failures during sign-in and set-up count too.
    const Engine::LogListener errorCounter(
        [&](Engine::LogType type, const std::string&) { errors += Engine::IsFailure(type); });
    RequestRace(host, request);

    Game& game = host.GetGame();
    // From here to the first frame the race is only requested, so the driver and the observer miss
    // none of its ticks.
    BattleState& race = *game.GetAvailableState<BattleState>();
    const auto autopilot = driver ? std::make_unique<Autopilot>(race, *driver) : nullptr;
    const RaceObserver observer(race);
    // The race is entered at the next tick, which a frame shorter than a tick may not yet reach.
    host.RunUntil([&] { return !game.GameState.HasPendingTransition(); }, kLongestRequestSecs);
    // Leaving the race state also ends the wait, or a race that broke off would run to the time
    // limit.
    const auto isOver = [&] { return race.BattleFinished() || !game.GameState.IsInState<BattleState>(); };
    if (!game.GameState.HasPendingTransition()) host.RunUntil(isOver, kLongestRaceSecs);
    // A race that merely ran out of time passes this check and is reported with Finished false.
    if (game.GameState.HasPendingTransition() || race.Players().empty())
        throw std::runtime_error("The race broke off.");

    // Taken before the others are let finish, so that the ticks, times and hash cover the race up
    // to its result and not the extra frames.
    RaceReport report{.Finished = race.BattleFinished(),
                      .Ticks = observer.Ticks,
                      .SetupSeconds = observer.SetupSeconds,
                      .TickSeconds = observer.TickSeconds,
                      .StateHash = observer.StateHash,
                      .Record = race.SerializeGhost()};
    if (report.Finished) {
        report.Result = game.BattleResult;
        LetOthersFinish(host);
    }
    // Read after the wait, so that the rivals' late placements and times are in. Tallies are kept
    // by player index, not by position in this list.
    for (const auto& racer : race.Players())
        report.Racers.push_back(ReportOn(*racer, observer.Tallies.at(racer->Car->PlayerIndex)));
    report.ErrorsLogged = errors;
    return report;
}

}  // namespace Brimvale
