/*
 * Walks the price of a good in its stored order and stops at the first entry that the account's
 * balance covers.
 */
#include "services/account/payment.h"

#include "services/account/player_account_details.h"
#include "services/account/virtual_good.h"

namespace Brimvale {

std::optional<VirtualGoods> PaymentFor(const VirtualGood& good, const PlayerAccountDetails& account) {
    if (good.cost.Count() == 0) return VirtualGoods();
    for (const auto& [shortCode, price] : good.cost) {
        const auto currency = account.CurrenciesByShortCode.find(shortCode);
        const int64_t held = currency != account.CurrenciesByShortCode.end()
                                 ? currency->second
                                 : account.VirtualGoods.AmountOrZero(shortCode);
        // With 50 GEMS and 300 CASH held, a price of 80 GEMS or 200 CASH passes over the gems and
        // returns 200 CASH.
        if (held >= price) return VirtualGoods(shortCode, price);
    }
    return std::nullopt;
}

}  // namespace Brimvale
