/*
 * Lists the catalogue and hands out goods against in-game currency, a signed store receipt or a
 * pending offer. Each path first refuses what does not qualify, and then changes the player
 * through the wallet's Charge and Grant. Purchases and receipts share one helper that turns a good
 * into the amounts to grant.
 */
#include "server/rules/shop.h"

#include "engine/base/crypto.h"
#include "server/rules/wallet.h"

namespace Server {
namespace {

/// Configured amounts and quantities both fit 32 bits, so their product fits 64.
void GrantGood(Player& player, const CatalogueGood& good, int64_t quantity) {
    // A good without a bundle grants one of itself. The copy lets the amounts be multiplied
    // without touching the catalogue: a bundle of 500 bought 3 times grants 1500.
    Goods goods = good.Bundle.empty() ? Goods{{good.ShortCode, 1}} : good.Bundle;
    for (auto& [code, amount] : goods) amount *= quantity;
    Grant(player, goods);
}

}  // namespace

Json ListVirtualGoods(Call& call) {
    return {{"virtualGoods", call.Config.SentCatalogue}};
}

Json BuyVirtualGood(Call& call) {
    const CatalogueGood* good = Find(call.Config.Catalogue, call.Data.Text("shortCode"));
    const int64_t quantity = call.Data.Integer("quantity", {.Min = 1});
    const std::string currency = call.Data.Text("currencyShortCode");
    Require(good && !good->Disabled, "UNKNOWN_GOOD", "There is no such good on sale.");

    // This also turns down store goods, which have no price and would otherwise be free.
    const int64_t total = AmountOf(good->Price, currency) * quantity;
    Require(total > 0, "WRONG_CURRENCY", "The good is not sold for that currency.");
    // With 3 owned and a maximum of 5, buying 2 passes and buying 3 is refused.
    Require(AmountOf(call.Player.Owned, good->ShortCode) + quantity <= good->MaxQuantity, "TOO_MANY",
            "The player cannot own that many.");

    // Charging comes first, as it throws when the funds are short and nothing must be granted
    // then.
    Charge(call.Player, {{currency, total}});
    GrantGood(call.Player, *good, quantity);
    return {{"currencyShortCode", currency}, {"currencyConsumed", total}};
}

Json ValidateReceipt(Call& call) {
    const std::string signedData = call.Data.Text("signedData");
    // The signature covers the exact text received, so it is checked before that text is parsed.
    Require(Engine::SecretsEqual(call.Data.Text("signature"), Engine::HmacSha256Hex(call.StoreKey, signedData)),
            "BAD_SIGNATURE", "The receipt was not signed by this backend's store.");

    const Json contents = Engine::TryParseJson(signedData);
    ObjectReader order(contents, "signedData.");
    if (call.Db.RecordOrder(order.Text("orderId"))) {
        const CatalogueGood* good = Find(call.Config.Catalogue, order.Text("productId"));
        Require(good && good->StoreOnly, "UNKNOWN_PRODUCT", "The receipt is for an unknown product.");
        GrantGood(call.Player, *good, 1);
    }
    return ScriptAnswer();
}

Json AcceptOffer(Call& call) {
    Require(!call.Player.PendingOffer.empty(), "NO_OFFER", "There is no offer to accept.");
    // The exchange empties the offer as it is granted, so accepting twice is refused.
    Grant(call.Player, std::exchange(call.Player.PendingOffer, {}));
    return ScriptAnswer();
}

}  // namespace Server
