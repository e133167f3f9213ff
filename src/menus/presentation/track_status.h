#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "track/track_type.h"

namespace Brimvale {

struct PlayerAccountDetails;
struct TrackMetaData;

/// What a track's limits mean for one player at one moment. Times are in seconds.
struct TrackStatus {
    bool Locked = false;        ///< It has to be bought first.
    bool Available = false;     ///< Its rotation window is open, and there is an attempt to spend.
    int RotationRemaining = 0;  ///< Until the window closes, or until the track can be raced again.
    int AttemptsCount = 0;      ///< Attempts left.
    int AttemptsCooldown = 0;   ///< Until they are all back; 0 when that is no help.
    bool BonusIsEnabled = false;
    int BonusRemaining = 0;  ///< Until the bonus ends, or until the next one begins.

    bool operator==(const TrackStatus&) const = default;
};

/// `now` is in server seconds.
TrackStatus SolveTrackStatus(const TrackMetaData& track, const PlayerAccountDetails& account, int64_t now);

/// Lower ranks are listed first: unlocked before locked, races before other kinds, available before unavailable, and
/// then by the server's ordinal.
std::tuple<bool, bool, bool, int> TrackListRank(const TrackMetaData& track, TrackType configuredType,
                                                const PlayerAccountDetails& account, int64_t now);

/// The player's best result; none before there is one, and on a ghost track.
std::optional<std::string> TrackRecordText(const TrackMetaData& track);

}  // namespace Brimvale
