#pragma once

#include "engine/base/event.h"

namespace Brimvale {

/// Turns frames of any length into ticks of one length.
class FixedTimeStepper {
public:
    explicit FixedTimeStepper(float fixedTimeStepSec) : fixedTimeStepSec(fixedTimeStepSec) {}

    /// Raises OnTick once per whole step of accumulated time, at most `maxSubSteps` times. Time is never dropped: the
    /// backlog of a slow frame is worked off by the following updates.
    void Update(float elapsedSecs, int maxSubSteps) {
        elapsedTime += elapsedSecs;
        for (int step = 0; step < maxSubSteps && elapsedTime >= fixedTimeStepSec; ++step) {
            OnTick();
            elapsedTime -= fixedTimeStepSec;
        }
    }

    Engine::Event<> OnTick;

private:
    float fixedTimeStepSec;
    float elapsedTime = 0;
};

}  // namespace Brimvale
