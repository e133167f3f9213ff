/*
 * Turns the backend's track list into metadata sorted for display order by ordinal. Each track is
 * built in steps: ReadTrack fills its definition, ReadTracks checks and sets its type, and
 * ReadProgress adds the player's results, which arrive in a separate object keyed by track ID. The
 * steps must stay in that order, because the progress step uses both the ID and the type. Test
 * tracks and tracks of unknown type are left out.
 */
#include <algorithm>

#include "core/logging/logger.h"
#include "core/util/format.h"
#include "services/wire/answers.h"
#include "track/track_meta_data.h"

namespace Brimvale::Wire {
namespace {

TrackMetaData::LimitsData ReadLimits(JsonView limits) {
    return {.RotationStart = limits["rotationStart"].Int64().value_or(0),
            .RotationDuration = limits["rotationDuration"].Int32().value_or(0),
            .RotationCycle = limits["rotationCycle"].Int32().value_or(0),
            .AttemptsCount = limits["attemptsCount"].Int32().value_or(0),
            .AttemptsCooldown = limits["attemptsCooldown"].Int32().value_or(0),
            .BonusStart = limits["bonusStart"].Int64().value_or(0),
            .BonusDuration = limits["bonusDuration"].Int32().value_or(0),
            .BonusCycle = limits["bonusCycle"].Int32().value_or(0),
            .UnlockDuringBonus = limits["unlockDuringBonus"].Flag().value_or(false)};
}

TrackMetaData::RewardThreshold ReadThreshold(JsonView step) {
    return {.ThresholdValue = step["threshold"].Int32().value_or(0),
            .BaseValue = step["baseValue"].Int32().value_or(0),
            .Multiplier = step["multiplier"].Float().value_or(0),
            .Bonus = step["bonus"].Int32().value_or(0),
            .ClampMin = step["clampMin"].Int32().value_or(0),
            .ClampMax = step["clampMax"].Int32().value_or(0)};
}

// Leaves Type and the progress fields to ReadTracks.
TrackMetaData ReadTrack(JsonView source) {
    TrackMetaData track;
    // Without a short code the number serves as the ID, so a trackID of 12 gives "12", and "0" is
    // used when both are missing. The player's progress is looked up by this same ID.
    track.TrackID = source["ShortCode"].Text().value_or(std::to_string(source["trackID"].Int32().value_or(0)));
    track.DisplayCategory = source["displayCategory"].Text().value_or("tracks");
    track.VirtualGoodUnlockable = source["unlockable"].Flag().value_or(false);
    track.Name = source["name"].Text().value_or("");
    track.Cost = ReadGoods(source["costGoods"]);
    track.RewardIsCumulative = source["rewardIsCumulative"].Flag().value_or(false);
    track.Reward = ReadList(source["rewardGoods"], ReadGoods);
    // The thresholds keep the order in which they were sent; this reader does not sort them, so
    // the ascending order has to come from the backend.
    track.RewardThresholdsAscending = ReadList(source["rewardThresholds"], ReadThreshold);
    track.RewardDescription = source["rewardDescription"].Text().value_or("");
    track.Ordinal = source["ordinal"].Int32().value_or(1);
    track.GhostChance = source["ghostChance"].Float().value_or(0);
    track.IsGhostTrack = source["isGhostTrack"].Flag().value_or(false);
    track.Limits = ReadLimits(source["limits"]);
    // The bonus goods are sent inside the limits but stored on the track, which is why ReadLimits
    // does not read them.
    track.BonusReward = ReadGoods(source["limits"]["bonusRewardGoods"]);
    return track;
}

// Needs Type, VirtualGoodUnlockable and IsGhostTrack to be set already, since the highlight
// depends on them. A track without a progress entry gets zeros throughout.
void ReadProgress(JsonView progress, TrackMetaData& track) {
    track.BestTimeMs = progress["bestTimeMS"].Int64().value_or(0);
    track.BestAirDistance = progress["bestAirDistance"].Int64().value_or(0);
    track.BestRoadDistance = progress["bestRoadDistance"].Int64().value_or(0);
    track.BestTokens = progress["bestTokens"].Int64().value_or(0);
    track.FirstCompletionTime = progress["firstCompletionTime"].Int64().value_or(0);
    track.LastCompletionTime = progress["lastCompletionTime"].Int64().value_or(0);
    track.CompletedCount = progress["completedCount"].Int32().value_or(0);
    track.BonusFirstCompletionTime = progress["bonusFirstCompletionTime"].Int64().value_or(0);
    // A missing start count reads as 0, so a normal track the player has no progress on is
    // highlighted, unless it is unlockable or a ghost track.
    track.NeedsNewTrackHighlight = progress["totalStartedCount"].Int32().value_or(0) == 0 &&
                                   track.Type == TrackType::Normal && !track.VirtualGoodUnlockable &&
                                   !track.IsGhostTrack;
}

}  // namespace

std::vector<TrackMetaData> ReadTracks(JsonView scriptData, ILogger& logger) {
    std::vector<TrackMetaData> tracks;
    for (const JsonView& source : scriptData["tracks"].Elements()) {
        if (source["testTrack"].Flag().value_or(false)) continue;
        TrackMetaData track = ReadTrack(source);
        const int32_t type = source["type"].Int32().value_or(0);
        // Tested as a plain number before the cast, so an unknown type does not become a
        // TrackType. The test relies on Normal and Collect being the lowest and highest values; a
        // type added above Collect is skipped until the bound is raised.
        if (type < static_cast<int>(TrackType::Normal) || type > static_cast<int>(TrackType::Collect)) {
            logger.LogWarning(Format("Skipping track {0}, which has the unknown type {1}.", track.TrackID, type));
            continue;
        }
        track.Type = static_cast<TrackType>(type);
        ReadProgress(scriptData["trackProgress"][track.TrackID], track);
        tracks.push_back(std::move(track));
    }
    // A stable sort keeps the backend's order among equal ordinals. Tracks A, B and C with
    // ordinals 2, 1 and 1 come out as B, C, A. Tracks sent without an ordinal count as 1.
    std::ranges::stable_sort(tracks, {}, &TrackMetaData::Ordinal);
    return tracks;
}

}  // namespace Brimvale::Wire
