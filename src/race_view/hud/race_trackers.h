#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "menus/hub/race_hud_references.h"

namespace Brimvale {

class RacerCounters;

/// Shows and fills the tracker panels during one race. Each running tracker is a timed sequence on `host`.
class RaceTrackers {
public:
    using Tracker = RaceHudReferences::AirTimeTracker;

    /// All three must outlive this. `targets` are the track's, in whole metres or tokens.
    RaceTrackers(Engine::Component& host, std::span<const Tracker> trackers, RacerCounters& racer,
                 std::vector<int> targets = {});
    /// Stops what is running and hides its panels, which would otherwise return with the next race.
    ~RaceTrackers();
    RaceTrackers(const RaceTrackers&) = delete;
    RaceTrackers& operator=(const RaceTrackers&) = delete;

    /// Once a frame.
    void Update();

private:
    struct Figures {
        float Duration;
        float Distance;
        float DistanceOnRoad;

        bool ReachMinimumsOf(const Tracker& tracker) const;
    };

    bool IsDue(const Tracker& tracker) const;
    /// Whether the figures are still changing.
    bool IsLive(const Tracker& tracker) const;
    Figures FiguresOf(Tracker::UpdateMode mode) const;
    void WriteFigures(const Tracker& tracker) const;
    void WriteNextTarget(const Tracker& tracker, float figure) const;
    Engine::Coroutine Run(const Tracker* tracker);

    Engine::Component& host;
    std::span<const Tracker> trackers;
    RacerCounters& racer;
    std::vector<int> targets;  ///< Lowest first.
    std::map<const Tracker*, Engine::CoroutineId> activeTrackers;
    bool wasMidAirLastFrame = false;  ///< The racer flags a take-off for one tick only, which a slow frame would miss.
};

}  // namespace Brimvale
