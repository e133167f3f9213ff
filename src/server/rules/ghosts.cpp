#include "server/rules/ghosts.h"

#include <algorithm>

#include "server/rules/ghost_paths.h"

namespace Server {
namespace {

constexpr int kGhostsPerRace = 3;
constexpr Range kCarLevel = {.Max = 100};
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

}  // namespace

Json StoreGhost(Call& call) {
    const Ghost ghost{.Car = call.Data.Text("CAR"),
                      .CarLevel = call.Data.Integer("CARLEVEL", kCarLevel),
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
    const GhostRoad judged{.Road = *road,
                           .Players = std::max(raced->Players, road->Players),
                           .FastestMetresPerSecond = call.Config.TopSpeedMetresPerSecond * call.Options.SpeedHeadroom};
    if (const char* impossible = ImpossibleGhostPath(*record, judged)) throw Refusal("BAD_GHOST", impossible);

    const auto best = call.Db.GhostOf(call.Player, last.Race.Road);
    if (!best || ghost.TimeMs < best->TimeMs) call.Db.ReplaceGhost(call.Player, last.Race.Road, ghost);
    return ScriptAnswer();
}

std::vector<Ghost> OpponentGhosts(Call& call, const std::string& road) {
    std::vector<Ghost> ghosts = call.Db.GhostsOfOthers(call.Player, road, kGhostsPerRace);
    if (const auto seeds = call.Config.SeedGhosts.find(road); seeds != call.Config.SeedGhosts.end()) {
        ghosts.insert(ghosts.end(), seeds->second.begin(), seeds->second.end());
    }
    if (auto own = call.Db.GhostOf(call.Player, road)) ghosts.push_back(std::move(*own));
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
