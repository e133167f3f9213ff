#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "race/battle_collectible_name.h"
#include "track/track_type.h"

namespace Brimvale {

/// How a finished or quit race went for the local racer.
struct BattleResult {
    std::string TrackID;
    std::string SubTrackShortCode;  ///< The sub-track that the server chose, if any.
    Brimvale::TrackType TrackType = Brimvale::TrackType::Normal;
    std::string CarShortCode;
    int CarLevel = 0;
    int Placement = 0;  ///< 0 is first; -1 when a track action ended the race before the racer finished.
    std::int64_t StuntPoints = 0;
    int TimeMS = 0;
    float RoadDistance = 0;     ///< Metres of road passed while the counters ran.
    float AirRoadDistance = 0;  ///< Metres of road passed in the last counted jump.
    CollectibleCountMap CollectibleCounts;
    std::vector<std::uint8_t> Ghost;  ///< The racer's ghost record; empty unless the track is a ghost track.
    int IsGhostWin = 0;               ///< 0 or 1.
    int CompletedRace = 0;            ///< 1 for a finished race, 0 for a quit one.
};

}  // namespace Brimvale
