#pragma once

namespace Brimvale {

/// Flags through which track actions and cars talk to the race and its view. Entering a race clears them.
struct BattleEventBroker {
    static inline bool GameShouldEnd = false;    ///< The race ends at its next tick, with a recorded result.
    static inline bool ShowOrbitCamera = false;  ///< The camera changes to its finish view.
    static inline bool DisableCounters = false;  ///< The view freezes the local racer's counters, then clears this.

    static void Reset() { GameShouldEnd = ShowOrbitCamera = DisableCounters = false; }
};

}  // namespace Brimvale
