#pragma once

#include "core/startup/game_wiring.h"

namespace Brimvale {

/// The whole game: every logic state and the presentation, starting at the splash screen.
GameWiring WireGame();

}  // namespace Brimvale
