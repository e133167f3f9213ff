/*
 * Advances the race by one fixed step per Tick call. Inputs come first, then the physics step,
 * then race positions and items, and only then stunts, utilities and the finish check, so that
 * these judge the state the step has produced. During the countdown the inputs are reset instead,
 * though the physics still step. After the battle has finished the same loop goes on, with the
 * result state ticked as well.
 */
#include <cmath>

#include "core/game.h"
#include "core/logging/game_profiler.h"
#include "items/item.h"
#include "menus/flow/battle_result_state.h"
#include "race/ai/ai_battle_input.h"
#include "race/ai/aidb.h"
#include "race/battle_player.h"
#include "race/battle_state.h"
#include "race/ghost/battle_playback.h"
#include "race/ghost/battle_recorder.h"
#include "race/item_runner.h"
#include "race/standings.h"
#include "race/stunts/stunt_points_manager.h"
#include "vehicle/car/car_separation.h"
#include "vehicle/physics.h"

namespace Brimvale {

void BattleState::Tick() {
    if (!raceIsSetUp) return;
    const Utils::ProfilerFrame frame("BattleState.Tick()");
    ++totalTickCallCount;
    Game.StuntPointsManager->Tick();
    battleStarted = Countdown() == 0;
    if (battleStarted) {
        UpdateInputs();
    } else {
        HoldRacersOnGrid();
    }
    StepPhysics();
    UpdateRacePositions(Players(), RoadPieces, Balancer, TutorialIsEnabled);
    itemRunner->UpdateItems();
    // After the items, some of which carry a car down the road by hand.
    KeepCarsApart();
    {
        const Utils::ProfilerFrame wallFrame("BattleState.UpdateCollisions()");
        itemRunner->ReportWallHits();
    }
    // A finished racer is skipped, so its placement and time are set only once. Racers that finish
    // in the same tick are placed in list order.
    for (const auto& racer : Players()) {
        if (racer->Finished) continue;
        UpdateStunts(*racer);
        FireRequestedUtilities(*racer);
        CheckForFinish(*racer);
    }
    ++ticks;

    // The else branch keeps the result state from ticking in the same tick that ends the battle.
    if (battleFinished) {
        battleResultState->Tick();
    } else if (LocalPlayer().Finished || endRequested) {
        FinishBattle(true);
    }
    BringEndedRunsToRest();
    Game.TrackConfig.TrackVisuals->Tick();
    RunScript();
}

// Repeated on every countdown tick, because the physics step in between could move a ghost's car
// off its first sample.
void BattleState::HoldRacersOnGrid() {
    for (const auto& racer : Players()) racer->Input->Reset();
    for (const auto& playback : playbacks) {
        if (playback) playback->Reset();
    }
}

void BattleState::UpdateInputs() {
    const Utils::ProfilerFrame frame("Input");
    AIDB::Instance().Update(Game.TrackConfig.TrackID, Players(), kFixedTimeStepSec);
    // Comes before the loop, since ApplyHint decides by each car's catch-up mode.
    UpdateCarCatchUpStates(Players(), LapTrackDistance, RoadPieces.back().ConnectToNext);
    for (const auto& racer : Players()) {
        racer->Input->Tick();
        if (racer->Input == localInput) LocalInputTicked(*localInput);
        ApplyHint(*racer);
        racer->TickCooldowns();
    }
    // Stops with the battle, so the hints that steer the local car from then on are not recorded.
    if (!battleFinished) {
        const Utils::ProfilerFrame recorderFrame("Recorder tick");
        recorder->Tick();
    }
    // Runs after the racers' own input ticks, so that a recorded input replaces what they left,
    // and before the physics step that uses it.
    for (const auto& playback : playbacks) {
        if (playback) playback->Tick();
    }
}

// A racer without a computer driver gets hints only once the battle has finished. A computer
// driver gets them in any case under CatchUpMajor, not at all under SlowDownMajor, and otherwise
// only while it drives skillfully.
void BattleState::ApplyHint(BattlePlayer& racer) const {
    const AIBattleInput* driver = racer.ComputerDriver();
    if (!driver) {
        if (battleFinished) racer.Input->ApplyAIHintIfAvailable(/*disallowDrift=*/false);
        return;
    }
    const AICarCatchUpMode mode = racer.Car->AICatchUpMode;
    if (mode == AICarCatchUpMode::CatchUpMajor ||
        (mode != AICarCatchUpMode::SlowDownMajor && driver->DriveSkillfully)) {
        racer.Input->ApplyAIHintIfAvailable(driver->UseOfDriftHintDisallowed);
    }
}

void BattleState::StepPhysics() {
    // A jump track has no road beyond the landing, so its cars freeze when the race ends.
    if (battleFinished && CurrentTrackType() == TrackType::Jump) return;
    const Utils::ProfilerFrame frame("Physics And Car Simulation");
    // The time passed equals the fixed step, so each call advances the world by exactly one step.
    physics.StepSimulation(kFixedTimeStepSec, 1, kFixedTimeStepSec);
}

// Racers beyond kMaxRacers are left out. The span covers only the filled entries, so the unused
// null ones are not passed on.
void BattleState::KeepCarsApart() const {
    std::array<BulletCarPhysics*, kMaxRacers> cars{};
    std::size_t count = 0;
    for (const auto& racer : Players()) {
        if (count < cars.size()) cars[count++] = racer->Car.get();
    }
    SeparateCars(std::span(cars.data(), count));
}

void BattleState::UpdateStunts(BattlePlayer& racer) const {
    auto& stunts = *Game.StuntPointsManager;
    const BulletCarPhysics& car = *racer.Car;
    // A tick counts as drifting or as boosting after a drift, not both.
    if (car.IsDriftBoostAccumulating && !car.RequiresDriftReset) {
        stunts.UpdateDriftDuration(racer, car.CurrentDriftDuration());
    } else if (car.IsAfterDriftBoosting) {
        stunts.UpdateAfterDriftBoost(racer);
    }
    if (car.CarWasReset) stunts.CarWasReset(racer);
    if (car.OnRoofCounter() > 0) stunts.UpdateCarUpsideDown(racer, car.OnRoofDuration());
    // Fractions are dropped, so 99.9 mph counts as 99.
    const int wholeMPH = Math::Util::TruncateToInt(car.CarSpeedMetersPerSec() * Math::Util::kMetersPerSecToMPH);
    stunts.UpdateVelocity(racer, static_cast<float>(wholeMPH));
}

// A request lasts one tick: the bits are cleared at the end whether or not anything fired, so a
// request made during a cooldown is dropped rather than kept for later.
void BattleState::FireRequestedUtilities(BattlePlayer& racer) {
    for (int slot = 0; slot < std::ssize(racer.Utils); ++slot) {
        const auto& utility = racer.Utils[static_cast<std::size_t>(slot)];
        const bool requested = (racer.Car->ActivateUtilityBits & Item::SlotBit(slot)) != 0;
        if (!requested || !utility || racer.GetUtilityCooldown(slot) > 0) continue;
        Game.StuntPointsManager->ActivateUtility(racer, utility->Name);
        ActivateItem(racer, utility, /*buttonDown=*/true);
        racer.AddUtilityCooldown(slot, utility->CoolDownSecs);
    }
    racer.Car->ResetActivateUtilityBits();
}

void BattleState::BringEndedRunsToRest() {
    const TrackType type = CurrentTrackType();
    if (type != TrackType::Distance && type != TrackType::Collect) return;
    // Short of the end of the road, from which a car would fall and roll.
    constexpr float kRoomBeforeTheEnd = 10;
    for (std::size_t index = 0; index < Players().size(); ++index) {
        BattlePlayer& racer = *Players()[index];
        if (!racer.Finished && !battleFinished) continue;
        BulletCarPhysics& car = *racer.Car;
        float& spot = restingSpots.at(index);
        // NaN marks a car whose spot is not chosen yet. A car at 480 m that needs 40 m to stop on
        // a 500 m road gets 490, the smaller of 520 and 490, and is told to stop within 10 m. The
        // spot then stays fixed, so the remaining distance shrinks as the car nears it.
        if (std::isnan(spot)) {
            spot = std::min(car.CarDistance() + car.StoppingDistance(), TotalTrackDistance - kRoomBeforeTheEnd);
        }
        car.StopWithin(spot - car.CarDistance());
    }
}

// On distance and collect tracks the first car reset ends the run, with the totals saved as they
// stand at that tick. Without a reset, these tracks finish like the others, once the laps are
// done.
void BattleState::CheckForFinish(BattlePlayer& racer) {
    const bool resetEndsTheRun = CurrentTrackType() == TrackType::Distance || CurrentTrackType() == TrackType::Collect;
    if (resetEndsTheRun && racer.Car->NumCarResets >= 1) {
        racer.LastTotalDistance = racer.TotalDistance;
        racer.LastTotalRoadDistance = racer.TotalRoadDistance;
    } else if (racer.LapsCompleted() < Game.TrackConfig.Laps) {
        return;
    }
    racer.Finished = true;
    // The first to finish gets placement 0.
    racer.Placement = nextPlacement++;
    // Racing starts at tick 0, so the countdown is not part of the time.
    racer.TimeMS = Math::Util::TruncateToInt(static_cast<float>(ticks) * kFixedTimeStepSec * 1000);
    Game.StuntPointsManager->CrossFinishLine(racer);
}

}  // namespace Brimvale
