#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/event.h"
#include "race/racers.h"

namespace Brimvale {

class BattleState;

/// Watches a race tick by tick and keeps the figures that the race itself does not.
class RaceObserver {
public:
    struct Tally {
        int Drifts = 0;     ///< Those long enough to be heard.
        int ItemsUsed = 0;  ///< From the racer's own slots.
        int Resets = 0;  ///< Up to the racer's finish: a car that runs on past the end of an open road does not count.
        std::vector<float> ResetDistances;  ///< Where on the lap the car was just before each of them, in m.
        float FastestOnRoad = 0;            ///< m/s, in whatever direction, with a wheel on the ground.
        float FastestInAir = 0;             ///< m/s, with no wheel on the ground.
        /// Metres along the road from the start line, over every lap, at each tick from the start to the finish.
        std::vector<float> Course;
    };

    explicit RaceObserver(BattleState& race);

    /// Covers every car's motion and score in every tick up to the result, so two races agree in it only if they agree
    /// bit for bit. Ticks that a slow frame runs past the result are not counted, as another frame rate stops sooner.
    std::uint64_t StateHash = 14695981039346656037U;
    int Ticks = 0;            ///< Up to the one that built the result.
    double SetupSeconds = 0;  ///< CPU time of the first tick, in which the race is built.
    double TickSeconds = 0;   ///< CPU time of the others up to the result.
    std::array<Tally, kMaxRacers> Tallies{};

private:
    void OnTicked();
    void CountItemUses();
    void HashRacer(const BattlePlayer& racer);
    void MeasurePace(const BattlePlayer& racer, Tally& tally, float before);

    BattleState& race;
    double tickStart = 0;
    std::size_t eventsBeforeTick = 0;
    bool resultSeen = false;
    std::array<float, kMaxRacers> distances{};  ///< Of the tick before.
    Engine::Subscriptions subscriptions;
};

}  // namespace Brimvale
