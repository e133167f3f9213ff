#pragma once

#include "server/rules/call.h"

namespace Server {

Json StartUnlockingChest(Call& call);
Json OpenChest(Call& call);
Json ClearLastOpenedChest(Call& call);

/// Puts a chest into the lowest free slot. With all four taken it is lost.
void AwardChest(Call& call, const ChestRules& kind);

Json DescribeChests(const Player& player);
Json DescribeLastOpenedChest(const Player& player);

}  // namespace Server
