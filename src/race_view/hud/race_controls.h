#pragma once

#include "engine/base/event.h"

namespace Brimvale {

class HostBattleInput;
struct MenuEvents;

/// Lets the controls on screen drive the player's car, for as long as the returned tokens live.
[[nodiscard]] Engine::Subscriptions BindRaceControls(MenuEvents& controls, HostBattleInput& input);

}  // namespace Brimvale
