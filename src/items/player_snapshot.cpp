/*
 * Copies a racer's place out of the car and the standings, so the values stay put while the racer
 * drives on.
 */
#include "items/player_snapshot.h"

#include "race/battle_player.h"

namespace Brimvale::Item {

PlayerSnapshot::PlayerSnapshot(const BattlePlayer& player)
    : PositionWS(player.Car->CarPosition()),
      OrientationWS(player.Car->CarOrientation()),
      RacePosition(player.CurrentRacePosition),
      RoadIndex(player.RoadPieceIndex()),
      RoadDistance(player.Car->CarDistance()) {}

}  // namespace Brimvale::Item
