#pragma once

#include "server/rules/call.h"

namespace Server {

Json LeaderboardData(Call& call);

/// Adds the points of a place to the caller's score, and the place to the totals.
void ScorePlacement(Call& call, int64_t place);

/// Adds "<prefix>Rank" and "<prefix>RankPercentage" of the caller's saved score to an answer; -1 when unranked.
void DescribeRank(Call& call, const std::string& prefix, Json& answer);

}  // namespace Server
