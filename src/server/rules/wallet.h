#pragma once

#include "server/storage/player.h"

namespace Server {

/// Currencies go to the balances and everything else to the owned goods. Amounts saturate at their width on the wire.
void Grant(Player& player, const Goods& goods);

/// Takes a price from the balances, or throws a Refusal.
void Charge(Player& player, const Goods& price);

int64_t MaxEnergy(const Player& player, const Configuration& config);

/// Adds the energy earned since the stamp. Rewards may lift energy above the maximum, but time never does.
void SettleEnergy(Player& player, const Configuration& config, int64_t nowMs);

}  // namespace Server
