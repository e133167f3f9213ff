/*
 * Measures a lap by scanning an open road in driving order for the first event that counts one,
 * with the total distance as fallback; an empty road gives 0.
 */
#include "track/i_track_events.h"

#include "track/road_piece.h"
#include "track/road_util.h"

namespace Brimvale {

float LapDistance(std::span<const RoadPiece> road, const ITrackEvents* events) {
    if (road.empty()) return 0;
    if (!road.back().ConnectToNext && events) {
        for (const RoadPiece& piece : road) {
            if (!piece.EventID.empty() && events->CountsLap(piece.EventID)) return piece.Distance;
        }
    }
    return RoadUtil::TotalDistance(road);
}

}  // namespace Brimvale
