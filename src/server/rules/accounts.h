#pragma once

#include "server/rules/call.h"

namespace Server {

/// Finds or makes the player of a device and opens a session. The only request that starts without a player.
Json Authenticate(Call& call);
Json AccountDetails(Call& call);
Json DeletePlayer(Call& call);
Json StoreErrorLog(Call& call);

}  // namespace Server
