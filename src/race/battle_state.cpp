/*
 * Takes a race in and out of existence and turns its end into a BattleResult. OnEnter marks the
 * race as set up only once SetUpRace has succeeded, and OnExit uses that mark to decide how much
 * there is to wind down. Finishing and quitting both go through FinishBattle, which acts once per
 * race, hands the outcome to the game and enters the result state. The cars reach the race through
 * the small host methods at the end.
 */
#include "race/battle_state.h"

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "core/logging/game_profiler.h"
#include "menus/flow/battle_result_state.h"
#include "race/battle_player.h"
#include "race/ghost/battle_playback.h"
#include "race/ghost/battle_recorder.h"
#include "race/item_runner.h"
#include "race/standings.h"
#include "race/stunts/stunt_points_manager.h"
#include "track/racing_line/road_path.h"
#include "vehicle/collision_object.h"
#include "vehicle/physics.h"

namespace Brimvale {
namespace {

/// More item events than the race view takes in a frame, even when every racer hits a wall and fires at once.
constexpr std::size_t kItemEventsPerTick = 64;

}  // namespace

BattleState::BattleState(Brimvale::Game& game, IPhysics& physics, std::shared_ptr<IBattleInput> localInput)
    : Game(game),
      physics(physics),
      localInput(std::move(localInput)),
      battleResultState(std::make_unique<Brimvale::BattleResultState>(game)) {
    // A burst would otherwise grow the queue in the middle of a race.
    ItemEventQueue.Reserve(kItemEventsPerTick);
}

BattleState::~BattleState() = default;

void BattleState::OnEnter() {
    const Utils::ProfilerFrame frame("BattleState.OnEnter()");
    try {
        // A throw leaves raceIsSetUp false. OnExit then skips the result state, PreExit and the
        // visuals, but still releases whatever racers were made.
        SetUpRace();
    } catch (...) {
        // Passing the failure on keeps the race view from being entered without a race.
        Game.ReturnToMainMenuFromBattle(false);
        throw;
    }
    raceIsSetUp = true;
}

void BattleState::OnExit() {
    const Utils::ProfilerFrame frame("BattleState.OnExit()");
    // The exchange makes a repeated exit skip this block, so PreExit is raised once per race that
    // was set up.
    if (std::exchange(raceIsSetUp, false)) {
        if (battleFinished) battleResultState->OnExit();
        PreExit();
        Game.TrackConfig.TrackVisuals->Disable();
    }
    itemRunner.reset();
    playbacks.clear();
    recorder.reset();
    // The order matters: the stunt manager forgets a racer before its car is cleaned up, all cars
    // are cleaned up before the physics world, and the racers are dropped only after that.
    for (const auto& racer : Game.Players) {
        Game.StuntPointsManager->Forget(*racer);
        racer->CleanUp();
    }
    physics.CleanUp();
    Game.Players.clear();
    RoadPieces.clear();
    TrackEvents = nullptr;
    ItemEventQueue.Clear();
    scriptedActions.clear();
}

void BattleState::QuitAction() {
    if (!raceIsSetUp) return;
    if (battleFinished) {
        battleResultState->QuitAction();
        return;
    }
    // Counted here because FinishBattle(false) leaves the balancer alone.
    if (OutcomeCountsForBalancing()) Balancer.PlayerQuit(LocalPlayer().LapsCompleted());
    FinishBattle(false);
    Game.ReturnToMainMenuFromBattle(false);
}

void BattleState::ResetAction() {
    if (raceIsSetUp && battleStarted && !battleFinished) LocalPlayer().Car->ResetCarToRoadSurface(false);
}

void BattleState::ActivateItem(BattlePlayer& battlePlayer, const std::shared_ptr<Item::Item>& item, bool buttonDown) {
    // There is no item runner between races, so a press then does nothing.
    if (itemRunner) itemRunner->ActivateItem(battlePlayer, item, buttonDown);
}

// With ticks standing at -2.5 seconds, 1 + 2.5 = 3.5 is shown as 3. Tick 0 still shows 1, the
// first racing tick falls below 1 and shows 0, and the max holds it there for the rest of the
// race.
int BattleState::Countdown() const {
    return std::max(Math::Util::TruncateToInt(1 - static_cast<float>(ticks) * kFixedTimeStepSec), 0);
}

float BattleState::RaceTimer() const {
    return std::max(static_cast<float>(ticks) * kFixedTimeStepSec, 0.0f);
}

const Racers& BattleState::Players() const {
    return Game.Players;
}

// Needs a live recorder, which OnExit drops.
std::vector<std::uint8_t> BattleState::SerializeGhost() const {
    return recorder->Serialize();
}

void BattleState::FinishBattle(bool recordResult) {
    // The first call wins, so a race cannot move the balancer's streaks or be reported to the game
    // twice.
    if (std::exchange(battleFinished, true)) return;
    // Done before StuntPointsTotal is read below, so that any points added at this moment still
    // count.
    for (const auto& racer : Players()) Game.StuntPointsManager->EndRace(*racer);

    const BattlePlayer& local = LocalPlayer();
    BattleResult outcome{.SubTrackShortCode = Game.SubTrackShortCode, .CarLevel = local.CarLevel};
    // A quit race keeps the defaults, so a Placement of 0 means first place only when
    // CompletedRace is 1.
    if (recordResult) {
        // Any placement but 0 is a loss, including the -1 of a racer who had not finished when a
        // track action ended the race.
        if (OutcomeCountsForBalancing()) local.Placement == 0 ? Balancer.PlayerWon() : Balancer.PlayerLost();
        outcome.Placement = local.Placement;
        outcome.StuntPoints = local.StuntPointsTotal();
        outcome.TimeMS = local.TimeMS;
        outcome.RoadDistance = local.LastTotalRoadDistance;
        outcome.AirRoadDistance = local.LastMidAirRoadDistance;
        outcome.CollectibleCounts = local.CollectibleCounts;
        outcome.CompletedRace = 1;
        if (Game.TrackMetaData.IsGhostTrack) {
            outcome.Ghost = SerializeGhost();
            // One beaten ghost is enough; the bool becomes the 0 or 1 of IsGhostWin.
            outcome.IsGhostWin = std::ranges::any_of(Players(), [&](const auto& racer) {
                return racer->IsGhost && IsGhostBeaten(racer->Placement, local.Placement);
            });
        }
    }
    Game.FinishBattle(std::move(outcome));
    battleResultState->OnEnter();
}

// Races on other track types and against ghosts leave the streaks as they were.
bool BattleState::OutcomeCountsForBalancing() const {
    return Game.TrackMetaData.Type == TrackType::Normal && !Game.TrackMetaData.IsGhostTrack;
}

TrackType BattleState::CurrentTrackType() const {
    return Game.TrackConfig.TrackType;
}

// Only raises a flag, which RunScript acts on at the end of the tick, so the counters do not stop
// halfway through one.
void BattleState::DisableCounters() {
    FreezeLocalCounters();
}

// Relies on the user pointer set in BattlePlayer::Initialize; a chassis that yields no racer gives
// null.
BulletCarPhysics* BattleState::FindCar(const ICollisionObject& chassis) {
    const BattlePlayer* racer = chassis.GetUserPointerAs<BattlePlayer>();
    return racer ? racer->Car.get() : nullptr;
}

void BattleState::RamVehicle(int playerIndex) {
    // A negative index turns into a huge unsigned one, so at() throws for it as it does for one
    // past the end.
    Game.StuntPointsManager->RamVehicle(*Players().at(static_cast<std::size_t>(playerIndex)));
}

}  // namespace Brimvale
