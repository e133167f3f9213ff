#include "server/rules/result_checks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "server/rules/elapsed_time.h"

namespace Server {
namespace {

/// The game counts down this long after the start is answered, before the race clock runs.
constexpr int64_t kCountdownMs = 5000;
constexpr double kMillimetresPerMetre = 1000;
constexpr double kMsPerSecond = 1000;
/// Metres that a flight may carry beyond its estimate, for a car that bounces off the lip or lands on its nose.
constexpr double kFlightMarginMetres = 10;
/// Metres that a car may fall below a road's lowest point while it flies: a hop off a kerb or a bump, on a flat road.
constexpr double kHopMetres = 5;
/// Over the stunt points that the best driving earns in a second, in a car of the highest level: for a player who
/// flips and drifts more than any computer driver.
constexpr double kStuntPointsMargin = 2;

/// The race time that the backend allows, in milliseconds. A race started before starts were timed has no bound.
int64_t RaceTimeBudgetMs(const Call& call, const Race& race) {
    if (race.StartedMs <= 0) return INT64_MAX / 2;
    return std::max<int64_t>(MsSinceStart(call, race) - kCountdownMs, 0) + call.Options.RaceTimeToleranceMs;
}

/// The road passed under a car that leaves the ramp at that speed, in metres: it may leave anywhere from its start
/// to its lip, and lands no later than the end of the road.
double LongestFlight(const Ramp& ramp, double speed, double roadLength) {
    const double pitch = ramp.PitchDegrees * std::numbers::pi / 180;
    const double rise = speed * std::sin(pitch);
    const double seconds = (rise + std::sqrt(rise * rise + 2 * kRaceGravity * ramp.Drop)) / kRaceGravity;
    const double flown = ramp.Lip - ramp.From + speed * std::cos(pitch) * seconds + kFlightMarginMetres;
    return std::min(flown, roadLength - ramp.From);
}

/// Of the tokens that lie within that many metres of the start.
int64_t TokensWithin(const TrackRules& track, double metres) {
    return std::ranges::upper_bound(track.TokenDistances, metres) - track.TokenDistances.begin();
}

/// What a car could have done in the time that the backend has seen pass.
struct Bounds {
    int64_t BudgetMs = 0;
    double Seconds = 0;
    double Pace = 0;     ///< Metres a second along the road, on average from the start line.
    double TakeOff = 0;  ///< Metres a second, at the most for a moment.
    double Reach = 0;    ///< Metres along the road from the start line.
};

double Metres(int64_t millimetres) {
    return static_cast<double>(millimetres) / kMillimetresPerMetre;
}

// A race with no place ends only by the track's own doing, which no race track does before its finish.
void CheckTime(const TrackRules& track, const TrackRules& road, const RaceOutcome& outcome, const Bounds& bounds) {
    Require(outcome.TimeMs <= bounds.BudgetMs, "IMPOSSIBLE_RESULT",
            "The result claims more race time than has passed since the race started.");
    if (track.Type == TrackType::Normal) {
        const double shortestMs = static_cast<double>(road.Laps * road.LapLength) / bounds.Pace * kMsPerSecond;
        Require(static_cast<double>(outcome.TimeMs) >= shortestMs, "IMPOSSIBLE_RESULT",
                "The result claims a time in which no car could drive that road.");
    }
}

/// The least race time in which an honest run on that road can end, in seconds. A race, and a jump, end only at the
/// finish of their laps; a distance or a collect challenge ends at the first reset too, which the player may ask for
/// at once.
double ShortestRunSeconds(const TrackRules& track, const TrackRules& road, double pace) {
    if (track.Type == TrackType::Distance || track.Type == TrackType::Collect) return 0;
    return static_cast<double>(road.Laps * road.LapLength) / pace;
}

// Whatever the result claims, none comes before the countdown is over and the shortest run of its road could have
// ended. A race started before starts were timed has no bound.
void CheckRaceHasRun(const Call& call, const TrackRules& track, const TrackRules& road, const Race& race,
                     const Bounds& bounds) {
    if (race.StartedMs <= 0) return;
    const auto elapsedMs = static_cast<double>(MsSinceStart(call, race) + call.Options.RaceTimeToleranceMs);
    const double earliestMs =
        static_cast<double>(kCountdownMs) + ShortestRunSeconds(track, road, bounds.Pace) * kMsPerSecond;
    Require(elapsedMs >= earliestMs, "IMPOSSIBLE_RESULT", "The result comes before the race could have ended.");
}

// A run against the clock scores only its own time, however long the result takes to come, and no result scores
// road beyond the end of its laps: a distance challenge's road ends there, and a sprint's goes on unscored.
void CheckDistances(const Call& call, const TrackRules& track, const TrackRules& road, const RaceOutcome& outcome,
                    const Bounds& bounds) {
    const double scoredSeconds =
        static_cast<double>(track.ScoredSeconds) + static_cast<double>(call.Options.RaceTimeToleranceMs) / kMsPerSecond;
    const double drivenSeconds = track.ScoredSeconds > 0 ? std::min(bounds.Seconds, scoredSeconds) : bounds.Seconds;
    Require(Metres(outcome.RoadDistance) <= bounds.Pace * drivenSeconds + kReachMarginMetres, "IMPOSSIBLE_RESULT",
            "The result claims a distance that no car could cover in the time it had.");
    Require(Metres(outcome.RoadDistance) <= static_cast<double>(road.Laps * road.LapLength) + kReachMarginMetres,
            "IMPOSSIBLE_RESULT", "The result claims more road than its laps have.");
    Require(Metres(outcome.AirDistance) <= bounds.Reach, "IMPOSSIBLE_RESULT",
            "The result claims a flight that no car could make in the time since the race started.");
    if (road.Jump && outcome.AirDistance > 0) {
        Require(road.Jump->From + Metres(outcome.AirDistance) <= bounds.Reach, "IMPOSSIBLE_RESULT",
                "The result claims a jump before any car could have flown it from the ramp.");
        Require(Metres(outcome.AirDistance) <=
                    LongestFlight(*road.Jump, bounds.TakeOff, static_cast<double>(road.LapLength)),
                "IMPOSSIBLE_RESULT", "The result claims a jump longer than any car could fly from that ramp.");
    } else {
        // Without a ramp, a car flies only from the road's own rises, and falls little further than its lowest point.
        Ramp hills = road.Hills;
        hills.Drop += kHopMetres;
        Require(
            Metres(outcome.AirDistance) <= LongestFlight(hills, bounds.TakeOff, static_cast<double>(road.LapLength)),
            "IMPOSSIBLE_RESULT", "The result claims a flight longer than any car could make on that road.");
    }
    Require(outcome.Tokens <= TokensWithin(road, bounds.Reach), "IMPOSSIBLE_RESULT",
            "The result claims more tokens than a car could have reached in the time since the race started.");
}

// Stunt rules pay during the countdown too, and in no race after its end: the time that a finished race claims, or a
// run against the clock's own seconds.
void CheckStuntPoints(const Call& call, const TrackRules& track, const RaceOutcome& outcome, const Bounds& bounds) {
    const double tolerance = static_cast<double>(call.Options.RaceTimeToleranceMs) / kMsPerSecond;
    double raceSeconds = bounds.Seconds;
    if (track.ScoredSeconds > 0)
        raceSeconds = std::min(raceSeconds, static_cast<double>(track.ScoredSeconds) + tolerance);
    if (outcome.TimeMs > 0)
        raceSeconds = std::min(raceSeconds, static_cast<double>(outcome.TimeMs) / kMsPerSecond + tolerance);
    const StuntCeiling& stunts = call.Config.Stunts;
    const double rulesSeconds = raceSeconds + static_cast<double>(kCountdownMs) / kMsPerSecond;
    const double drivingPerSecond = kStuntPointsMargin * stunts.LevelMultiplier * stunts.BestDrivingPerSecond;
    const auto points = static_cast<double>(outcome.StuntPoints);
    Require(points <= stunts.Within(rulesSeconds) && points <= drivingPerSecond * raceSeconds, "IMPOSSIBLE_RESULT",
            "The result claims more stunt points than any driving earns in the time it had.");
}

}  // namespace

void CheckResultIsPossible(const Call& call, const TrackRules& track, const Race& race, const RaceOutcome& outcome,
                           int64_t placement) {
    const TrackRules* road = Find(call.Config.Tracks, race.Road);
    if (!road) road = &track;
    const double topSpeed = call.Config.TopSpeedMetresPerSecond;
    Bounds bounds{.BudgetMs = RaceTimeBudgetMs(call, race),
                  .Pace = topSpeed * call.Options.ReachHeadroom,
                  .TakeOff = topSpeed * call.Options.SpeedHeadroom};
    bounds.Seconds = static_cast<double>(bounds.BudgetMs) / kMsPerSecond;
    bounds.Reach = bounds.Pace * bounds.Seconds + kReachMarginMetres;

    Require(placement < track.Players, "IMPOSSIBLE_RESULT", "The result claims a place outside the field.");
    CheckRaceHasRun(call, track, *road, race, bounds);
    CheckTime(track, *road, outcome, bounds);
    CheckDistances(call, track, *road, outcome, bounds);
    CheckStuntPoints(call, track, outcome, bounds);
}

}  // namespace Server
