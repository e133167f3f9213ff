/*
 * Answers the request for the track list and starts races. A start looks up the track and car,
 * then either continues the player's open race on that track or admits a new one, which tests
 * ownership, rotation and attempts, takes the price, and picks a road. The open race in the player
 * record links these steps: naming its track again is a free retry, and naming another replaces
 * it. The answer tells the client which road to load and which ghosts to race.
 */
#include <algorithm>

#include "server/rules/elapsed_time.h"
#include "server/rules/ghosts.h"
#include "server/rules/races.h"
#include "server/rules/wallet.h"

namespace Server {
namespace {

/// A tile may be a little behind or ahead of this clock, and a race that it offers must not be refused.
constexpr int64_t kGraceSeconds = 10;

template <typename Test>
bool HoldsAround(int64_t now, Test test) {
    // Three instants are tried, not the whole span between them, so one answer may rest on a
    // different instant than the next.
    return test(now) || test(now - kGraceSeconds) || test(now + kGraceSeconds);
}

bool IsInRotation(const Schedule& rotation, int64_t now) {
    // A Cycle of zero or less means a track that is open at all times. With Start 100, Cycle 60
    // and Duration 20, time 170 is 10 seconds into a cycle and open, while 190 is 30 seconds in
    // and closed.
    return rotation.Cycle <= 0 || (now - rotation.Start) % rotation.Cycle < rotation.Duration;
}

bool HasAttemptsLeft(const TrackRules& track, const TrackProgress& progress, int64_t now) {
    // A limit of zero or less means unlimited attempts. A used-up count still passes once the
    // cooldown is over, because the count is reset only on admission.
    return track.AttemptsCount <= 0 || progress.CompletedCount < track.AttemptsCount ||
           HasCooledDown(track, progress, now);
}

bool IsBonusActive(const Schedule& bonus, const Player& player, const TrackProgress& progress, int64_t now) {
    if (bonus.Cycle <= 0) return false;
    // The cycle is counted from the player's own first login, so players see the same bonus at
    // different times. Before the first window the remainder is negative, which the phase test
    // below turns down.
    const int64_t phase = (now - player.FirstLoginMs / 1000 - bonus.Start) % bonus.Cycle;
    // The last bonus completion must lie more than one Duration back, which limits a window to one
    // bonus. With a Duration of 20, a completion 5 seconds into the window is at most 15 seconds
    // old when the window closes.
    return phase >= 0 && phase < bonus.Duration && now - progress.BonusCompletionMs / 1000 > bonus.Duration;
}

/// The track's own road, or one of its sub-tracks, with ghosts if any has them.
std::string ChooseRoad(Call& call, const TrackRules& track) {
    if (track.SubTracks.empty()) return track.ShortCode;
    std::vector<std::string> roads = track.SubTracks;
    std::erase_if(roads, [&](const std::string& road) { return OpponentGhosts(call, road).empty(); });
    // When no sub-track has ghosts, the full list comes back, which also keeps the modulo below
    // from dividing by zero.
    if (roads.empty()) roads = track.SubTracks;
    return roads[call.Random.Next() % roads.size()];
}

Race Admit(Call& call, const TrackRules& track) {
    Player& player = call.Player;
    // A first visit creates a zeroed record here, and the tests below read it like any other.
    TrackProgress& progress = player.Tracks[track.ShortCode];
    const int64_t now = call.NowSeconds();
    // Worked out before the ownership test, since an active bonus can open a track that the player
    // does not own.
    const bool bonus = HoldsAround(now, [&](int64_t t) { return IsBonusActive(track.Bonus, player, progress, t); });

    Require(!track.Unlockable || AmountOf(player.Owned, track.ShortCode) > 0 || (bonus && track.UnlockDuringBonus),
            "TRACK_LOCKED", "The player does not own that track.");
    Require(HoldsAround(now, [&](int64_t t) { return IsInRotation(track.Rotation, t); }), "TRACK_CLOSED",
            "That track is closed now.");
    Require(HoldsAround(now, [&](int64_t t) { return HasAttemptsLeft(track, progress, t); }), "NO_ATTEMPTS",
            "No attempts are left on that track.");
    // Paid only after the refusals above, and before the counters change, so a player who cannot
    // pay uses no attempt.
    Charge(player, track.Cost);

    // An attempt let in by the grace must count toward the new round, however quickly it ends.
    if (HasCooledDown(track, progress, now + kGraceSeconds)) progress.CompletedCount = 0;
    progress.StartedCount = SaturatingAdd(progress.StartedCount, 1, INT32_MAX);
    Race race{.Track = track.ShortCode, .Road = ChooseRoad(call, track), .BonusActive = bonus};
    StampStart(call, race);
    return race;
}

Json DescribeProgress(const TrackProgress& progress) {
    return {{"bestTimeMS", progress.BestTimeMs},
            {"bestAirDistance", progress.BestAirDistance},
            {"bestRoadDistance", progress.BestRoadDistance},
            {"bestTokens", progress.BestTokens},
            {"firstCompletionTime", progress.FirstCompletionMs},
            {"lastCompletionTime", progress.LastCompletionMs},
            {"completedCount", progress.CompletedCount},
            {"bonusFirstCompletionTime", progress.BonusCompletionMs},
            {"totalStartedCount", progress.StartedCount}};
}

}  // namespace

// The cooldown runs from the first completion of the round and must be exceeded, not just reached.
// With a first completion at 1000 seconds and a cooldown of 3600, it is over from 4601. A cooldown
// below 1 never ends a round.
bool HasCooledDown(const TrackRules& track, const TrackProgress& progress, int64_t now) {
    return track.AttemptsCooldown >= 1 && now - progress.FirstCompletionMs / 1000 > track.AttemptsCooldown;
}

Json ListTracks(Call& call) {
    Json progress = Json::object();
    for (const auto& [code, record] : call.Player.Tracks) progress[code] = DescribeProgress(record);
    return ScriptAnswer({{"tracks", call.Config.SentTracks}, {"trackProgress", progress}});
}

// The cost in the request is ignored: the price is the server's to name.
Json StartRace(Call& call) {
    const TrackRules* track = Find(call.Config.Tracks, call.Data.Text("ShortCode"));
    const CarRules* car = Find(call.Config.Cars, call.Data.Text("VehicleShortCode"));
    const bool readsOurGhosts = call.Data.Integer("RECORDERVERSION") == Ghost::kRecorderVersion;
    Player& player = call.Player;
    Require(track, "UNKNOWN_TRACK", "There is no such track.");
    Require(car, "UNKNOWN_CAR", "There is no such car.");
    Require(!car->Unlockable || AmountOf(player.Owned, car->ShortCode) > 0, "CAR_LOCKED",
            "The player does not own that car.");

    // A reference into the player record, so what is assigned below is what the next start
    // compares with. If Admit refuses, the assignment never happens and the earlier open race
    // stays.
    Race& race = player.OpenRace;
    if (race.Track != track->ShortCode) {
        race = Admit(call, *track);
    } else {
        // A retry: the race is timed from its first start, unless the clock has since been set back.
        race.StartedMs = std::min(race.StartedMs, call.NowMs);
    }
    // A newly admitted race has no car yet, so its first car is counted. A retry counts only when
    // the car changes, which is why this comes before the assignment.
    if (race.Car != car->ShortCode) ++player.CarUses[car->ShortCode];
    race.Car = car->ShortCode;

    return ScriptAnswer({{"subTrackShortCode", race.Road == race.Track ? "NONE" : race.Road},
                         {"ghosts", readsOurGhosts ? DescribeGhosts(OpponentGhosts(call, race.Road)) : Json::array()}});
}

}  // namespace Server
