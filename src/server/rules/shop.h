#pragma once

#include "server/rules/call.h"

namespace Server {

Json ListVirtualGoods(Call& call);
Json BuyVirtualGood(Call& call);

/// Grants what a signed store receipt paid for. An order seen before succeeds without granting, so that the client can
/// at last confirm it to the store.
Json ValidateReceipt(Call& call);

/// Pays the offer made after the last race.
Json AcceptOffer(Call& call);

}  // namespace Server
