#include "server/rules/ghosts.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "server/rules/ghost_paths.h"

namespace Server {
namespace {

constexpr int kGhostsPerRace = 3;
/// Of other players' ghosts on a road, how many of the newest are drawn from, and of those how many nearest the
/// player's own pace. One player leaves one ghost on a road, so a handful of accounts is a handful among many.
constexpr int kGhostPool = 200;
constexpr size_t kNearestPaces = 10;
/// A race keeps a place for a recorded computer driver, or on a road without one for the player's own ghost, so that
/// no crowd of new accounts decides alone whom everyone meets there.
constexpr size_t kMostOthersPerRace = kGhostsPerRace - 1;
/// The game plays every record at its own tick rate, whatever the record's header says.
constexpr double kMsPerTick = 1000.0 / 60;

/// Whether a race of that time could have been recorded as that record.
bool SpansTime(const Brimvale::CheckedRecord& record, int64_t timeMs, int64_t toleranceMs) {
    const auto [fewest, most] = record.TickSpan();
    const auto time = static_cast<double>(timeMs);
    const auto tolerance = static_cast<double>(toleranceMs);
    return time >= static_cast<double>(fewest) * kMsPerTick - tolerance &&
           time <= static_cast<double>(most) * kMsPerTick + tolerance;
}

/// Only a race against the clock leaves a ghost: a challenge's result claims no time, and its road has none.
bool ServesGhosts(const TrackRules& track) {
    return track.Type == TrackType::Normal;
}

/// Up to that many of other players' ghosts, one a player, drawn among those nearest the player's own pace on the
/// road, or among all when there is none yet, fastest first.
std::vector<Ghost> DrawOthers(Call& call, const std::string& road, std::optional<int64_t> paceMs, size_t count) {
    std::vector<Storage::GhostTime> pool = call.Db.GhostTimesOfOthers(call.Player, road, kGhostPool);
    if (paceMs) {
        const auto distance = [&](const Storage::GhostTime& ghost) { return std::abs(ghost.TimeMs - *paceMs); };
        std::ranges::stable_sort(pool, {}, distance);
        pool.resize(std::min(pool.size(), kNearestPaces));
    }
    std::vector<Ghost> drawn;
    while (drawn.size() < count && !pool.empty()) {
        const auto at = static_cast<std::ptrdiff_t>(call.Random.Next() % pool.size());
        if (auto ghost = call.Db.GhostById(pool[static_cast<size_t>(at)].Id)) drawn.push_back(std::move(*ghost));
        pool.erase(pool.begin() + at);
    }
    std::ranges::sort(drawn, {}, &Ghost::TimeMs);
    return drawn;
}

}  // namespace

Json StoreGhost(Call& call) {
    const Ghost ghost{.Car = call.Data.Text("CAR"),
                      .CarLevel = call.Data.Integer("CARLEVEL"),
                      .TimeMs = call.Data.Integer("TIMEMS", {.Min = 1}),
                      .Recording = call.Data.Text("GHOST")};
    if (ghost.Recording.empty()) return ScriptAnswer();  // Only ghost tracks record.
    const auto record = Ghost::Read(ghost.Recording);
    Require(record.has_value(), "BAD_GHOST", "The ghost is not a playable recording of this version.");

    const SettledRace& last = call.Player.LastRace;
    const std::string track = call.Data.Text("ShortCode");
    const bool sameRoad = last.Race.Road == track || last.Race.Road == call.Data.Text("SubTrackShortCode");
    Require(last.Race.Track == track && sameRoad && last.Race.Car == ghost.Car && last.TimeMs == ghost.TimeMs,
            "BAD_GHOST", "The ghost does not belong to the last result.");
    Require(SpansTime(*record, ghost.TimeMs, call.Options.GhostTimeToleranceMs), "BAD_GHOST",
            "The ghost does not last as long as the race it belongs to.");
    const TrackRules* raced = Find(call.Config.Tracks, last.Race.Track);
    const TrackRules* road = Find(call.Config.Tracks, last.Race.Road);
    Require(raced && road, "BAD_GHOST", "The ghost's road is no longer raced.");
    Require(ServesGhosts(*raced) && ServesGhosts(*road), "BAD_GHOST",
            "Only a race leaves a ghost: a challenge's result claims no time.");
    Require(ghost.CarLevel >= 1 && ghost.CarLevel <= kCarLevels, "BAD_GHOST", "The ghost's car has no such level.");
    const GhostRoad judged{.Road = *road,
                           .Players = std::max(raced->Players, road->Players),
                           .FastestMetresPerSecond = call.Config.TopSpeedMetresPerSecond * call.Options.SpeedHeadroom};
    if (const char* impossible = ImpossibleGhostPath(*record, judged)) throw Refusal("BAD_GHOST", impossible);

    const auto best = call.Db.GhostOf(call.Player, last.Race.Road);
    if (!best || ghost.TimeMs < best->TimeMs) call.Db.ReplaceGhost(call.Player, last.Race.Road, ghost);
    return ScriptAnswer();
}

std::vector<Ghost> OpponentGhosts(Call& call, const std::string& road) {
    const TrackRules* rules = Find(call.Config.Tracks, road);
    if (!rules || !ServesGhosts(*rules)) return {};
    std::optional<Ghost> own = call.Db.GhostOf(call.Player, road);
    std::optional<int64_t> paceMs;
    if (own) {
        paceMs = own->TimeMs;
    } else if (const auto progress = call.Player.Tracks.find(road);
               progress != call.Player.Tracks.end() && progress->second.BestTimeMs > 0) {
        paceMs = progress->second.BestTimeMs;
    }
    const auto seeds = call.Config.SeedGhosts.find(road);
    const bool hasSeeds = seeds != call.Config.SeedGhosts.end() && !seeds->second.empty();
    std::vector<Ghost> ghosts = DrawOthers(call, road, paceMs, kMostOthersPerRace);
    if (hasSeeds) ghosts.insert(ghosts.end(), seeds->second.begin(), seeds->second.end());
    if (own) ghosts.push_back(std::move(*own));
    ghosts.resize(std::min<size_t>(ghosts.size(), kGhostsPerRace));
    return ghosts;
}

Json DescribeGhosts(const std::vector<Ghost>& ghosts) {
    Json described = Json::array();
    for (const Ghost& ghost : ghosts) {
        described.push_back({{"ghost", ghost.Recording},
                             {"carShortCode", ghost.Car},
                             {"carLevel", ghost.CarLevel},
                             {"displayName", ghost.DisplayName},
                             {"timeMS", ghost.TimeMs}});
    }
    return described;
}

}  // namespace Server
