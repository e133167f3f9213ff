/*
 * Lets the track's script follow and steer the race at the end of each tick. RunScript first
 * reports where the racers are, then raises the one-time moments, then runs the actions that After
 * has put off, and last freezes the local counters if asked. ResetScript sizes the per-racer lists
 * by Players(), so it has to run once the racers exist.
 */
#include <algorithm>
#include <limits>
#include <utility>

#include "race/battle_player.h"
#include "race/battle_state.h"
#include "race/race_script.h"
#include "track/i_track_events.h"
#include "vehicle/car/bullet_car_physics.h"

namespace Brimvale {

// In tick 100, a delay of 30 falls due in tick 130, and delays of 1, 0 or less all fall due in
// 101.
void BattleState::After(int delayTicks, std::function<void()> action) {
    scriptedActions.push_back({totalTickCallCount + std::max(delayTicks, 1), std::move(action)});
}

// Null when the track has no events object or that object is not a race script.
IRaceScript* BattleState::Script() const {
    return dynamic_cast<IRaceScript*>(TrackEvents.Get());
}

void BattleState::ResetScript() {
    scriptedActions.clear();
    scriptPieces.assign(Players().size(), -1);
    // NaN equals nothing, not even itself, so a running racer has to be recognised with isnan and
    // not with ==.
    restingSpots.assign(Players().size(), std::numeric_limits<float>::quiet_NaN());
    ShowOrbitCamera = endRequested = localCountersFreezing = countdownEndRaised = gameEndRaised = false;
}

void BattleState::RunScript() {
    if (IRaceScript* script = Script()) {
        ReportRacersOnRoad(*script);
        RaiseMoments(*script);
    }
    RunDueActions();
    // Comes last so that a freeze asked for by the script or by a due action takes effect in this
    // same tick.
    if (std::exchange(localCountersFreezing, false)) LocalPlayer().DisableCounters();
}

void BattleState::ReportRacersOnRoad(IRaceScript& script) {
    for (std::size_t index = 0; index < Players().size(); ++index) {
        BattlePlayer& racer = *Players()[index];
        const BulletCarPhysics& car = *racer.Car;
        const int pieceIndex = car.CarRoadPieceIndex();
        const RoadPiece& piece = RoadPieces.at(static_cast<std::size_t>(pieceIndex));
        // A car in the air is over a piece rather than on it, unless the piece says otherwise.
        if (!piece.TriggerEventsMidAir && car.WheelsTouchingGround <= 0 && !car.IsCollidingWithRoad) continue;

        // Updated only when a racer is reported, so a jump from stretch A over B to C gives "left
        // A" and "entered C" on landing. Moving between pieces with the same EventID reports
        // neither, and a racer's first report, from -1, has no "entered".
        int& previous = scriptPieces.at(index);
        if (previous >= 0) {
            const std::string& previousID = RoadPieces.at(static_cast<std::size_t>(previous)).EventID;
            if (previousID != piece.EventID) {
                script.RacerLeftStretch(previousID, *this, racer);
                script.RacerEnteredStretch(piece.EventID, *this, racer);
            }
        }
        script.RacerOnStretch(piece.EventID, *this, racer);
        previous = pieceIndex;
    }
}

void BattleState::RaiseMoments(IRaceScript& script) {
    // The exchange must stay last in the condition: && evaluates it only when the rest holds, so
    // the flag is not used up early.
    if (battleStarted && !std::exchange(countdownEndRaised, true)) script.Reach(RaceMoment::CountdownEnded, *this);
    // A quit also sets battleFinished, but with neither of these true it does not raise GameEnded.
    const bool ranToItsEnd = LocalPlayer().Finished || endRequested;
    if (battleFinished && ranToItsEnd && !std::exchange(gameEndRaised, true)) {
        script.Reach(RaceMoment::GameEnded, *this);
    }
}

void BattleState::RunDueActions() {
    // An action may put off another, which then waits for a later tick.
    std::vector<ScriptedAction> due;
    // The stable partition keeps both groups in the order they were put off.
    const auto firstLater =
        std::stable_partition(scriptedActions.begin(), scriptedActions.end(),
                              [&](const auto& action) { return action.DueTick <= totalTickCallCount; });
    // The due actions are moved out first because one that calls After may make scriptedActions
    // reallocate, which would break a loop running over it.
    std::move(scriptedActions.begin(), firstLater, std::back_inserter(due));
    scriptedActions.erase(scriptedActions.begin(), firstLater);
    for (const ScriptedAction& action : due) action.Action();
}

}  // namespace Brimvale
