#pragma once

namespace Brimvale {

/// How the race nudges a computer driver towards the player.
enum class AICarCatchUpMode { None, CatchUpMinor, CatchUpMajor, SlowDownMinor, SlowDownMajor };

}  // namespace Brimvale
