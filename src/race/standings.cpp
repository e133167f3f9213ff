/*
 * Ranks the racers by how far along the road they are and derives two kinds of rubber band from
 * that. UpdateRacePositions compares progress in road pieces and turns places into a speed bonus,
 * measured from the best racer that is not a computer driver. UpdateCarCatchUpStates works in
 * metres and gives computer drivers a mode, all others None. The new mode can depend on the one
 * already set on the car, so it has to stay there from one update to the next.
 */
#include "race/standings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/logging/game_profiler.h"
#include "race/battle_balancer.h"
#include "race/battle_player.h"
#include "track/road_piece.h"
#include "track/road_util.h"

namespace Brimvale {
namespace {

constexpr float kSpeedBonusIncrementPerPlacementBehind = 0.2f;
constexpr float kSpeedBonusDecrementPerPlacementAhead = 0.2f;
constexpr float kTutorialDecrementPerPlacementAhead = 0.6f;

// In metres.
constexpr float kFairZoneAroundStartLine = 50;
constexpr float kNearAhead = 150;
constexpr float kNearBehind = 20;
constexpr float kCatchUpMinorGap = 50;
constexpr float kCatchUpMajorGap = 200;
// Equal to kNearAhead, so on the same lap slowing down starts where a rival stops counting as
// near.
constexpr float kSlowDownMinorGap = 150;
constexpr float kSlowDownMajorGap = 300;

/// Road pieces travelled, laps included. Never NaN, which has no place in an order.
float PositionValue(const BattlePlayer& racer, const std::vector<RoadPiece>& roadPieces) {
    const int index = racer.RoadPieceIndex();
    const RoadPiece& piece = roadPieces.at(static_cast<std::size_t>(index));
    const float fraction =
        (RoadUtil::WSPositionToDistanceApprox(piece, racer.Car->CarPosition()) - piece.Distance) / piece.Length();
    // On the third lap of a 100-piece road, halfway through piece 12, this is 0.5 + 12 + 200 =
    // 212.5. A piece without length can give 0 / 0, which counts as its beginning.
    return (std::isnan(fraction) ? 0 : fraction) + static_cast<float>(index) +
           static_cast<float>(racer.LapsCompleted() * std::ssize(roadPieces));
}

/// Along the road from the start of the race. Past a sprint's line the road goes on, and a car's distance with it.
float DistanceWithLaps(const BulletCarPhysics& car, float lapDistance, bool roadCloses) {
    const float laps = roadCloses ? static_cast<float>(car.LapsCompleted()) : 0;
    return car.CarDistance() + lapDistance * laps;
}

AICarCatchUpMode SolveCatchUpMode(const BulletCarPhysics& car, const Racers& racers, float lapDistance,
                                  bool roadCloses) {
    const float distance = car.CarDistance();
    // On a road that does not close, this also covers everything past the line. None, unlike a
    // small gap, forgets the current mode.
    if (distance < kFairZoneAroundStartLine || distance > lapDistance - kFairZoneAroundStartLine) {
        return AICarCatchUpMode::None;
    }
    std::optional<float> smallestLead;
    for (const auto& rival : racers) {
        if (rival->ComputerDriver()) continue;
        // Within sight of a rival, on whatever lap, the help would show.
        const float leadInLap = distance - rival->Car->CarDistance();
        if (leadInLap != 0 && leadInLap > -kNearBehind && leadInLap < kNearAhead) return AICarCatchUpMode::None;

        const float lead =
            DistanceWithLaps(car, lapDistance, roadCloses) - DistanceWithLaps(*rival->Car, lapDistance, roadCloses);
        if (!smallestLead || std::abs(lead) < std::abs(*smallestLead)) smallestLead = lead;
    }
    return smallestLead ? CatchUpModeForLead(*smallestLead, car.AICatchUpMode) : AICarCatchUpMode::None;
}

}  // namespace

void UpdateRacePositions(const Racers& racers, const std::vector<RoadPiece>& roadPieces, const BattleBalancer& balancer,
                         bool tutorial) {
    const Utils::ProfilerFrame frame("BattleState.UpdateRacePositions()");
    std::array<float, kMaxRacers> values{};
    for (std::size_t slot = 0; slot < racers.size(); ++slot) values.at(slot) = PositionValue(*racers[slot], roadPieces);

    std::optional<int> lead;
    for (std::size_t slot = 0; slot < racers.size(); ++slot) {
        int position = 0;
        for (std::size_t other = 0; other < racers.size(); ++other) {
            // A tie goes to the lower slot, so the places run from 0 without gaps or duplicates.
            if (values[other] > values[slot] || (values[other] == values[slot] && other < slot)) ++position;
        }
        racers[slot]->CurrentRacePosition = position;
        if (!racers[slot]->ComputerDriver()) lead = std::min(lead.value_or(position), position);
    }
    // Needs a loop of its own, because the lead is known only once everybody is ranked. If all are
    // computer drivers, places count from the front.
    for (const auto& racer : racers) {
        racer->Car->CurrentRacePositionSpeedBonus =
            RacePositionSpeedBonus(racer->CurrentRacePosition - lead.value_or(0), tutorial,
                                   !balancer.AIShouldNotCatchUp(racer->LapsCompleted()));
    }
}

float RacePositionSpeedBonus(int placesBehind, bool tutorial, bool mayCatchUp) {
    const auto places = static_cast<float>(placesBehind);
    // Outside the tutorial the first place ahead costs nothing: -1 gives 0 and -3 gives -0.4. In
    // the tutorial -1 already gives -0.6.
    if (placesBehind < 0) {
        return tutorial ? kTutorialDecrementPerPlacementAhead * places
                        : kSpeedBonusDecrementPerPlacementAhead * (places + 1);
    }
    return tutorial || !mayCatchUp ? 0 : kSpeedBonusIncrementPerPlacementBehind * places;
}

void UpdateCarCatchUpStates(const Racers& racers, float lapDistance, bool roadCloses) {
    for (const auto& racer : racers) {
        BulletCarPhysics& car = *racer->Car;
        car.AICatchUpMode =
            racer->ComputerDriver() ? SolveCatchUpMode(car, racers, lapDistance, roadCloses) : AICarCatchUpMode::None;
    }
}

AICarCatchUpMode CatchUpModeForLead(float lead, AICarCatchUpMode current) {
    // Major gaps are tested first because they would pass the minor tests too. A car 210 m behind
    // gets CatchUpMajor, at 120 m CatchUpMinor, and at 40 m it keeps CatchUpMinor, so the mode
    // does not flicker around the limit.
    if (lead < -kCatchUpMajorGap) return AICarCatchUpMode::CatchUpMajor;
    if (lead < -kCatchUpMinorGap) return AICarCatchUpMode::CatchUpMinor;
    if (lead > kSlowDownMajorGap) return AICarCatchUpMode::SlowDownMajor;
    if (lead > kSlowDownMinorGap) return AICarCatchUpMode::SlowDownMinor;
    return current;
}

}  // namespace Brimvale
