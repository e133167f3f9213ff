#pragma once

#include "server/rules/call.h"

namespace Server {

/// Keeps the ghost that follows a race's result, if it is the player's fastest on that road.
Json StoreGhost(Call& call);

/// Up to three ghosts of a road: other players' first, then the recorded computer drivers, then the caller's own.
std::vector<Ghost> OpponentGhosts(Call& call, const std::string& road);

Json DescribeGhosts(const std::vector<Ghost>& ghosts);

}  // namespace Server
