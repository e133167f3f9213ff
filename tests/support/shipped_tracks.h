#pragma once

#include <string>
#include <vector>

#include "track/road_piece.h"

namespace Brimvale {

/// The IDs of all of the game's tracks.
std::vector<std::string> ShippedTrackIDs();

/// The road of one of the game's tracks, such as "TRACK_FREEWAYFEVER". Throws std::out_of_range for an unknown ID.
const std::vector<RoadPiece>& ShippedRoad(const std::string& trackID);

}  // namespace Brimvale
