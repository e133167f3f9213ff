#pragma once

#include <cmath>
#include <cstdlib>

#include "core/game_time.h"

namespace Brimvale {

/// Tells how far a rendered frame is between the last two logic ticks.
class TickFraction {
public:
    /// Not clamped: it passes 1 when a tick is overdue.
    float ProcessFrameTimeElapse(float frameDeltaTime, int totalTickCallCount) {
        timeSinceLastTick += frameDeltaTime;
        if (const int ticks = std::abs(totalTickCallCount - lastFrameUpdateTickCount); ticks > 0) {
            lastFrameUpdateTickCount = totalTickCallCount;
            const float remainder = timeSinceLastTick - static_cast<float>(ticks) * kFixedTimeStepSec;
            const bool isInStep = ticks <= kMaxTicksPerFrame && remainder >= 0;
            timeSinceLastTick = isInStep ? std::fmod(remainder, kFixedTimeStepSec) : 0;
        }
        return timeSinceLastTick / kFixedTimeStepSec;
    }

private:
    /// More than this is a stall or a new race.
    static constexpr int kMaxTicksPerFrame = 10;

    float timeSinceLastTick = 0;
    int lastFrameUpdateTickCount = 0;
};

}  // namespace Brimvale
