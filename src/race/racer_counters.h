#pragma once

#include "race/battle_collectible_name.h"

namespace Brimvale {

class IBattleCollectible;

/// What a racer has driven, flown and collected: the score of the jump, distance and collect tracks. Counting is off
/// until a track action switches it on. Durations are in seconds, distances in metres.
class RacerCounters {
public:
    void EnableCounters() { distanceCountersEnabled = collectibleCountersEnabled = true; }
    /// Freezes the running figures into the `Last...` ones.
    void DisableCounters();
    bool CountersEnabled() const { return distanceCountersEnabled; }

    // The car reports each stretch in the air and on the road with its length so far.
    void OnAirTimeStart();
    void OnAirTimeUpdate(float duration, float distance, float distanceOnRoad);
    void OnAirTimeEnd(float duration, float distance, float distanceOnRoad);
    void OnRoadTimeStart();
    void OnRoadTimeUpdate(float duration, float distance);
    void OnRoadTimeEnd(float duration, float distance);

    void OnCollectibleTouched(IBattleCollectible& collectible);

    bool IsMidAir = false;
    bool WasMidAir = false;  ///< False only before the first jump and in the tick of a take-off.

    float MidAirDuration = 0;
    float MidAirDistance = 0;
    float MidAirRoadDistance = 0;  ///< The road passed, as opposed to the path flown.
    float LastMidAirDuration = 0;
    float LastMidAirDistance = 0;
    float LastMidAirRoadDistance = 0;

    float RoadDuration = 0;
    float RoadDistance = 0;
    float LastRoadDuration = 0;
    float LastRoadDistance = 0;

    float TotalDuration = 0;
    float TotalDistance = 0;
    float TotalRoadDistance = 0;
    float LastTotalDistance = 0;
    float LastTotalRoadDistance = 0;

    // The totals at the start of the current stretch.
    float savedTotalDuration = 0;
    float savedTotalDistance = 0;
    float savedTotalRoadDistance = 0;

    CollectibleCountMap CollectibleCounts = {{BattleCollectibleName::Token, 0}};

protected:
    void ClearTotals();

private:
    void SaveTotals();
    void AddStretchToTotals(float duration, float distance, float distanceOnRoad);
    void ClearSavedTotals() { savedTotalDuration = savedTotalDistance = savedTotalRoadDistance = 0; }

    bool distanceCountersEnabled = false;
    bool collectibleCountersEnabled = false;
};

}  // namespace Brimvale
