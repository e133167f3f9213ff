#pragma once

#include <algorithm>

#include "foundation/scalar.h"

namespace Brimvale {

/// Steps `value` towards `target` and stops exactly on it.
constexpr float MoveTowards(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

/// Runs a timer down and stops it at 0.
constexpr void CountDown(float& timerSecs, float deltaTimeSecs) {
    timerSecs = std::max(0.0f, timerSecs - deltaTimeSecs);
}

/// -1, 0 or 1, ready to multiply with.
constexpr float SignOf(float value) {
    return static_cast<float>(Math::Util::Sign(value));
}

}  // namespace Brimvale
