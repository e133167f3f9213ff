/*
 * Turns a race's result and its track's thresholds into placements, display texts and the verdict
 * on a new record. The track type picks the measure: metres for jump and distance tracks, tokens
 * for collect tracks, time for the rest. On a challenge, the placement from GetPlacementValue is
 * an index into the track's thresholds, and GetPlacementMark and GetNextTarget take it back for
 * the same track. Nothing is stored between calls.
 */
#include "menus/presentation/result_figures.h"

#include <algorithm>
#include <vector>

#include "core/util/format.h"
#include "core/util/format_utils.h"
#include "foundation/scalar.h"
#include "race/battle_result.h"
#include "race/collectible_counts.h"
#include "track/track_meta_data.h"

namespace Brimvale {
namespace {

// Serves both as millimetres in a metre and as milliseconds in a second.
constexpr int kThousandths = 1000;

bool IsMeasuredInMeters(const BattleResult& result) {
    return result.TrackType == TrackType::Jump || result.TrackType == TrackType::Distance;
}

// Any type other than a jump yields the road distance, so callers check the type first.
float Meters(const BattleResult& result) {
    return result.TrackType == TrackType::Jump ? result.AirRoadDistance : result.RoadDistance;
}

/// Whole ones, as records are kept.
std::int64_t Millimeters(const BattleResult& result) {
    return Math::Util::TruncateToInt(Meters(result) * kThousandths);
}

int Tokens(const BattleResult& result) {
    return CountOf(result.CollectibleCounts, BattleCollectibleName::Token);
}

std::string FormatTime(int timeMS) {
    return FormatUtils::FormatDuration(static_cast<float>(timeMS) / kThousandths, "00.00");
}

}  // namespace

std::string GetPlacementText(int placement) {
    switch (placement) {
        case 0: return "1st";
        case 1: return "2nd";
        case 2: return "3rd";
        default: return Format("{0}th", placement + 1);
    }
}

int GetPlacementValue(const BattleResult& result, const TrackMetaData& track) {
    if (!IsMeasuredInMeters(result) && result.TrackType != TrackType::Collect) return result.Placement;
    const auto isMet = [&](const TrackMetaData::RewardThreshold& threshold) {
        const std::int64_t needed = threshold.ThresholdValue;
        // Metres are compared as whole millimetres, tokens as they are. With thresholds 70, 52 and
        // 30, a distance of 55.5 m gives 55500, which misses 70000 but meets 52000: placement 1.
        return IsMeasuredInMeters(result) ? Millimeters(result) >= needed * kThousandths : Tokens(result) >= needed;
    };
    const auto& thresholds = track.RewardThresholdsAscending;
    return static_cast<int>(std::ranges::find_if(thresholds, isMet) - thresholds.begin());
}

std::string GetScoreValueString(const BattleResult& result) {
    if (IsMeasuredInMeters(result)) return FormatUtils::FormatDistance(Meters(result));
    return result.TrackType == TrackType::Collect ? std::to_string(Tokens(result)) : FormatTime(result.TimeMS);
}

std::string GetPlacementMark(const BattleResult& result, const TrackMetaData& track, int placement, int timeMS) {
    if (result.TrackType == TrackType::Collect) return std::to_string(Tokens(result));
    if (!IsMeasuredInMeters(result)) return FormatTime(timeMS);
    const auto& thresholds = track.RewardThresholdsAscending;
    // Meeting no threshold gives a placement equal to their number, which is not a valid index.
    if (placement < 0 || placement >= std::ssize(thresholds)) return "N/A";
    return FormatUtils::FormatDistance(static_cast<float>(thresholds[placement].ThresholdValue));
}

std::vector<int> GetTargets(const TrackMetaData& track) {
    std::vector<int> targets;
    for (const auto& threshold : track.RewardThresholdsAscending) targets.push_back(threshold.ThresholdValue);
    // Sorts the copy; the track's own list has to keep the first place's threshold in front.
    std::ranges::sort(targets);
    return targets;
}

std::string GetTargetsText(const TrackMetaData& track) {
    const std::vector<int> targets = GetTargets(track);
    std::string text;
    for (std::size_t index = 0; index < targets.size(); ++index) {
        if (index > 0) text += index + 1 == targets.size() ? " or " : ", ";
        text += FormatUtils::FormatCurrencyNoSymbol(targets[index]);
    }
    return text;
}

std::optional<int> GetNextTarget(const TrackMetaData& track, int placement) {
    // The thresholds run from the first place's down.
    const auto& thresholds = track.RewardThresholdsAscending;
    if (thresholds.empty() || placement == 0) return std::nullopt;
    // With 70, 52 and 30, placement 2 leads to index 1, so 52; placement 3 met none and leads to
    // the last, 30. An empty list must have returned by now, or the index would start from -1.
    const bool metNone = placement < 0 || placement >= std::ssize(thresholds);
    return thresholds[static_cast<std::size_t>(metNone ? std::ssize(thresholds) - 1 : placement - 1)].ThresholdValue;
}

bool IsNewRecord(const BattleResult& result, const TrackMetaData& track) {
    switch (result.TrackType) {
        case TrackType::Collect: return Tokens(result) > track.BestTokens;
        case TrackType::Distance: return Millimeters(result) > track.BestRoadDistance;
        case TrackType::Jump: return Millimeters(result) > track.BestAirDistance;
        // Less is better for times, so an unset best of 0 needs its own test; in the cases above,
        // any higher score beats it. A tie is never a record.
        default: return track.BestTimeMs <= 0 || result.TimeMS < track.BestTimeMs;
    }
}

}  // namespace Brimvale
