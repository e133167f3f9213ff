/*
 * Turns the reports about each stretch in the air or on the road into running figures, last
 * figures and totals. A start saves the totals, and each update or end then rebuilds them as saved
 * total plus stretch so far. The start must therefore come first: an end clears the saved totals,
 * and an update without a new start would count from zero.
 */
#include "race/racer_counters.h"

#include "race/i_battle_collectible.h"

namespace Brimvale {

void RacerCounters::DisableCounters() {
    // The guard keeps a second call from overwriting the frozen results. The stretch in progress
    // is stored here because its end report will be ignored once counting is off.
    if (distanceCountersEnabled) {
        if (IsMidAir) {
            LastMidAirDistance = MidAirDistance;
            LastMidAirRoadDistance = MidAirRoadDistance;
        } else {
            LastRoadDistance = RoadDistance;
        }
        LastTotalDistance = TotalDistance;
        LastTotalRoadDistance = TotalRoadDistance;
    }
    distanceCountersEnabled = collectibleCountersEnabled = false;
}

void RacerCounters::OnAirTimeStart() {
    if (!distanceCountersEnabled) return;
    IsMidAir = true;
    WasMidAir = false;
    SaveTotals();
}

void RacerCounters::OnAirTimeUpdate(float duration, float distance, float distanceOnRoad) {
    if (!distanceCountersEnabled) return;
    MidAirDuration = duration;
    MidAirDistance = distance;
    MidAirRoadDistance = distanceOnRoad;
    WasMidAir = true;
    AddStretchToTotals(duration, distance, distanceOnRoad);
}

void RacerCounters::OnAirTimeEnd(float duration, float distance, float distanceOnRoad) {
    if (!distanceCountersEnabled) return;
    LastMidAirDuration = duration;
    LastMidAirDistance = distance;
    LastMidAirRoadDistance = distanceOnRoad;
    MidAirDuration = MidAirDistance = MidAirRoadDistance = 0;
    IsMidAir = false;
    WasMidAir = true;
    AddStretchToTotals(duration, distance, distanceOnRoad);
    ClearSavedTotals();
}

void RacerCounters::OnRoadTimeStart() {
    if (distanceCountersEnabled) SaveTotals();
}

void RacerCounters::OnRoadTimeUpdate(float duration, float distance) {
    if (!distanceCountersEnabled) return;
    RoadDuration = duration;
    RoadDistance = distance;
    // On the ground the path driven and the road passed are the same, so one distance feeds both
    // totals.
    AddStretchToTotals(duration, distance, distance);
}

void RacerCounters::OnRoadTimeEnd(float duration, float distance) {
    if (!distanceCountersEnabled) return;
    LastRoadDuration = duration;
    LastRoadDistance = distance;
    RoadDuration = RoadDistance = 0;
    AddStretchToTotals(duration, distance, distance);
    ClearSavedTotals();
}

void RacerCounters::OnCollectibleTouched(IBattleCollectible& collectible) {
    // Checking first and collecting last makes each collectible count once. While counting is off
    // it is left uncollected here.
    if (!collectibleCountersEnabled || collectible.HasBeenCollected()) return;
    CollectibleCounts[collectible.Name()] += collectible.Value();
    collectible.Collect();
}

void RacerCounters::ClearTotals() {
    // The figures of single stretches are kept.
    TotalDuration = TotalDistance = TotalRoadDistance = LastTotalDistance = LastTotalRoadDistance = 0;
    CollectibleCounts.clear();
}

void RacerCounters::SaveTotals() {
    savedTotalDuration = TotalDuration;
    savedTotalDistance = TotalDistance;
    savedTotalRoadDistance = TotalRoadDistance;
}

void RacerCounters::AddStretchToTotals(float duration, float distance, float distanceOnRoad) {
    // Assigns instead of adding, because the reports give the length so far: with 100 saved,
    // reports of 5 and 12 give 105 and then 112, not 117.
    TotalDuration = savedTotalDuration + duration;
    TotalDistance = savedTotalDistance + distance;
    TotalRoadDistance = savedTotalRoadDistance + distanceOnRoad;
}

}  // namespace Brimvale
