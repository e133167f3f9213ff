#pragma once

namespace Brimvale {

/// Logic ticks per second of game time.
inline constexpr int kFramesPerSec = 60;

/// Length of one logic tick. Timers add or subtract exactly this float, which is why one second takes 61 ticks to
/// count down.
inline constexpr float kFixedTimeStepSec = 1.0f / kFramesPerSec;

}  // namespace Brimvale
