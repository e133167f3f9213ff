/*
 * Moves goods and currencies in and out of a player's record and turns elapsed time into energy.
 * Energy is an ordinary balance, but its refill also depends on a stamp, which must move together
 * with it.
 */
#include "server/rules/wallet.h"

#include "server/rules/call.h"

namespace Server {

void Grant(Player& player, const Goods& goods) {
    for (const auto& [code, amount] : goods) {
        int64_t& held = Slot(IsCurrency(code) ? player.Balances : player.Owned, code);
        held = SaturatingAdd(held, amount, IsCurrency(code) ? INT64_MAX : INT32_MAX);
    }
}

void Charge(Player& player, const Goods& price) {
    for (const auto& [currency, amount] : price) {
        int64_t& balance = Slot(player.Balances, currency);
        Require(balance >= amount, "INSUFFICIENT_FUNDS", "You do not have enough for this.");
        balance -= amount;
    }
}

int64_t MaxEnergy(const Player& player, const Configuration& config) {
    int64_t maximum = config.BaseMaxEnergy;
    for (const CatalogueGood& good : config.Catalogue) {
        maximum = SaturatingAdd(maximum, good.MaxEnergyBonus * AmountOf(player.Owned, good.ShortCode));
    }
    return maximum;
}

void SettleEnergy(Player& player, const Configuration& config, int64_t nowMs) {
    // A clock that was set back must not stop the refill until it has caught up.
    player.EnergyStampMs = std::min(player.EnergyStampMs, nowMs);

    int64_t& energy = Slot(player.Balances, kEnergy);
    // Zero when rewards have lifted energy above the maximum, so the refill neither adds nor takes
    // away.
    const int64_t missing = std::max<int64_t>(MaxEnergy(player, config) - energy, 0);
    const int64_t earned = (nowMs - player.EnergyStampMs) / config.EnergyIntervalMs;
    energy += std::min(earned, missing);
    // Time towards the next unit is kept: with an interval of 60000 and 150000 passed, 2 units are
    // added and the stamp moves by 120000, leaving 30000. At the maximum the stamp jumps to now,
    // so that time spent full earns nothing later.
    player.EnergyStampMs = earned >= missing ? nowMs : player.EnergyStampMs + earned * config.EnergyIntervalMs;
}

}  // namespace Server
