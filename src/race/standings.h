#pragma once

#include <vector>

#include "race/racers.h"
#include "vehicle/car/ai_car_catch_up_mode.h"

// Who is where, and the rubber band that keeps the computer drivers near the people they race.
namespace Brimvale {

class BattleBalancer;
struct RoadPiece;

/// Sets every racer's CurrentRacePosition and its car's speed bonus. Racers that are level keep their slot order.
void UpdateRacePositions(const Racers& racers, const std::vector<RoadPiece>& roadPieces, const BattleBalancer& balancer,
                         bool tutorial);

/// The share of top speed gained by a racer that is so many places behind (or, if negative, ahead of) the best racer
/// that is not a computer driver.
float RacePositionSpeedBonus(int placesBehind, bool tutorial, bool mayCatchUp);

/// Sets every car's AICatchUpMode from the gap to the nearest racer that is not a computer driver. A lap runs so many
/// metres to its line; only on a road that closes does a counted lap carry a car round to the start again.
void UpdateCarCatchUpStates(const Racers& racers, float lapDistance, bool roadCloses);

/// The mode for a computer driver with this lead in metres (negative: behind). A small gap keeps the current mode.
AICarCatchUpMode CatchUpModeForLead(float lead, AICarCatchUpMode current);

/// Placements are -1 while racing. A ghost that is still racing when the race ends has lost.
constexpr bool IsGhostBeaten(int ghostPlacement, int localPlacement) {
    return ghostPlacement < 0 || (localPlacement >= 0 && localPlacement < ghostPlacement);
}

}  // namespace Brimvale
