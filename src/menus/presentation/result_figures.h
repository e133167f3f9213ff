#pragma once

#include <optional>
#include <string>
#include <vector>

// What the result screen says about a race. Placements count from 0.
namespace Brimvale {

struct BattleResult;
struct TrackMetaData;

/// "1st", "2nd", "3rd", and "th" for every later place.
std::string GetPlacementText(int placement);
/// The animators' "BattleResult": 1 for a win, otherwise 2.
constexpr int BattleResultOf(int placement) {
    return placement == 0 ? 1 : 2;
}

/// On a challenge, the first of the track's thresholds that the score meets; one past the last when it meets none.
int GetPlacementValue(const BattleResult& result, const TrackMetaData& track);
/// The time, the metres or the tokens.
std::string GetScoreValueString(const BattleResult& result);
/// What it took to reach a placement: the threshold where metres count, the player's tokens, or else `timeMS`.
std::string GetPlacementMark(const BattleResult& result, const TrackMetaData& track, int placement, int timeMS);
/// A challenge's targets, lowest first, in whole metres or tokens.
std::vector<int> GetTargets(const TrackMetaData& track);
/// The same as text: "30, 52 or 70". Empty for a track without them.
std::string GetTargetsText(const TrackMetaData& track);
/// The target above the one that a placement met, or the lowest for one that met none; none above the highest.
std::optional<int> GetNextTarget(const TrackMetaData& track, int placement);
/// Against the best that the track list gave before the race.
bool IsNewRecord(const BattleResult& result, const TrackMetaData& track);

}  // namespace Brimvale
