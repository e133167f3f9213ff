#include "server/rules/result_checks.h"

#include <algorithm>

namespace Server {
namespace {

/// The game counts down this long after the start is answered, before the race clock runs.
constexpr int64_t kCountdownMs = 5000;
constexpr double kMillimetresPerMetre = 1000;
constexpr double kMsPerSecond = 1000;

/// The race time that the backend allows, in milliseconds. A race started before starts were timed has no bound.
int64_t RaceTimeBudgetMs(const Call& call, const Race& race) {
    if (race.StartedMs <= 0) return INT64_MAX / 2;
    return std::max<int64_t>(call.NowMs - race.StartedMs - kCountdownMs, 0) + call.Options.RaceTimeToleranceMs;
}

}  // namespace

void CheckResultIsPossible(const Call& call, const TrackRules& track, const Race& race, const RaceOutcome& outcome,
                           int64_t placement) {
    const TrackRules* road = Find(call.Config.Tracks, race.Road);
    if (!road) road = &track;
    const int64_t budgetMs = RaceTimeBudgetMs(call, race);
    const double budgetSeconds = static_cast<double>(budgetMs) / kMsPerSecond;
    const double fastest = call.Config.TopSpeedMetresPerSecond * call.Options.SpeedHeadroom;  // Metres a second.

    Require(placement < track.Players, "IMPOSSIBLE_RESULT", "The result claims a place outside the field.");
    Require(outcome.TimeMs <= budgetMs, "IMPOSSIBLE_RESULT",
            "The result claims more race time than has passed since the race started.");
    if (track.Type == TrackType::Normal && placement >= 0) {
        const double shortestMs = static_cast<double>(road->Laps * road->LapLength) / fastest * kMsPerSecond;
        Require(static_cast<double>(outcome.TimeMs) >= shortestMs, "IMPOSSIBLE_RESULT",
                "The result claims a time in which no car could drive that road.");
    }
    const double furthest = fastest * budgetSeconds * kMillimetresPerMetre;
    Require(static_cast<double>(std::max(outcome.RoadDistance, outcome.AirDistance)) <= furthest, "IMPOSSIBLE_RESULT",
            "The result claims a distance that no car could cover in the time since the race started.");
    Require(track.Type != TrackType::Collect || outcome.Tokens <= track.Tokens, "IMPOSSIBLE_RESULT",
            "The result claims more tokens than the track holds.");
    // Stunt rules pay during the countdown too.
    const double stuntSeconds = budgetSeconds + static_cast<double>(kCountdownMs) / kMsPerSecond;
    Require(static_cast<double>(outcome.StuntPoints) <= call.Config.Stunts.Within(stuntSeconds), "IMPOSSIBLE_RESULT",
            "The result claims more stunt points than the rules grant in the time since the race started.");
}

}  // namespace Server
