#pragma once

#include <optional>

#include "services/account/virtual_goods.h"

namespace Brimvale {

struct PlayerAccountDetails;
struct VirtualGood;

/// What one of `good` costs the player: the first currency of its price that they hold enough of, and its amount. The
/// backend charges a purchase in the one currency that it names, so this one rule shows a price as affordable, chooses
/// the currency and pays. Empty for a good without a price; none when the player can pay in no currency of it. A code
/// of the price that is no currency counts the goods that the player owns of it.
std::optional<VirtualGoods> PaymentFor(const VirtualGood& good, const PlayerAccountDetails& account);

}  // namespace Brimvale
