/*
 * Ranks players and scores their places. Ranks come from the database while ScorePlacement changes
 * only the player in memory, so the player must be saved in between for a new score to show in
 * DescribeRank.
 */
#include "server/rules/leaderboard.h"

namespace Server {
namespace {

constexpr int kTopPlayers = 20;

Json DescribeRanking(const Player& player, int64_t rank) {
    Json totals;
    for (size_t place = 0; place < player.Placements.size(); ++place)
        totals[std::to_string(place)] = player.Placements[place];
    return {{"rank", rank},
            {"userName", player.Name.empty() ? "Guest" : player.Name},
            {"playerScore", std::max<int64_t>(player.Score, 0)},
            {"placementTotals", totals}};
}

}  // namespace

Json LeaderboardData(Call& call) {
    Json top = Json::array();
    for (const Player& player : call.Db.TopPlayers(kTopPlayers))
        top.push_back(DescribeRanking(player, std::ssize(top) + 1));
    // A caller without a rank is shown just below the ranked players: 51st when 50 are ranked.
    const int64_t rank = call.Db.RankOf(call.Player).value_or(call.Db.RankedCount() + 1);
    return ScriptAnswer({{"playerRankingInfo", DescribeRanking(call.Player, rank)}, {"topPlayerRankingInfos", top}});
}

void ScorePlacement(Call& call, int64_t place) {
    if (place < 0) return;
    const auto index = static_cast<size_t>(place);
    const std::vector<int64_t>& points = call.Config.PlacementPoints;
    Player& player = call.Player;
    // A negative score counts as 0 before the points are added. A place beyond the points table
    // earns nothing, but may still be counted in the totals.
    player.Score =
        SaturatingAdd(std::max<int64_t>(player.Score, 0), index < points.size() ? points[index] : 0, INT32_MAX);
    if (index < player.Placements.size())
        player.Placements[index] = SaturatingAdd(player.Placements[index], 1, INT32_MAX);
}

void DescribeRank(Call& call, const std::string& prefix, Json& answer) {
    const auto rank = call.Db.RankOf(call.Player);
    const int64_t players = call.Db.RankedCount();
    answer[prefix + "Rank"] = rank.value_or(-1);
    // Rounds up, so that first of 300 gives 399 / 300 = 1 percent and not 0, and the last gives
    // 100.
    answer[prefix + "RankPercentage"] = rank ? (100 * *rank + players - 1) / players : -1;
}

}  // namespace Server
