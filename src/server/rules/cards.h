#pragma once

#include "server/rules/call.h"
#include "server/rules/race_outcome.h"

namespace Server {

/// The client says that a task is done or must start over. A stale or false report changes nothing and is no error.
Json ReportCardTask(Call& call);
Json CollectCardReward(Call& call);

/// Counts a race toward the current task of every open card.
void AdvanceCards(Call& call, const RaceOutcome& race);

Json DescribeCards(Call& call);

}  // namespace Server
