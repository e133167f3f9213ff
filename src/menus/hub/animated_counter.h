#pragma once

#include <functional>
#include <optional>

#include "engine/animation/keyed_curve.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

/// How a counter moves to a new value. The curve's last key gives the duration.
struct CounterAnimation {
    Engine::KeyedCurve Curve = Engine::KeyedCurve::EaseInOut(0, 0, 1, 1);
    Engine::Color FlashPositive{0, 1, 0, 1};
    Engine::Color FlashNegative{1, 0, 0, 1};
};

/// A number on screen that can count up to a new value while its label flashes.
class AnimatedCounter {
public:
    using Show = std::function<void(int64_t)>;

    /// The value last given, whatever is on screen; -1 before the first.
    int64_t Value() const { return value; }

    void Set(int64_t newValue, const Show& show);
    /// The sequences run on `host`, which must own this counter.
    void Animate(Engine::Component& host, int64_t newValue, const CounterAnimation& animation, LabelRef label,
                 Show show, std::function<void()> afterFinished);

private:
    int64_t value = -1;
    std::optional<Engine::Color> restingColor;  ///< Kept, because a flash may begin in the middle of another.
};

}  // namespace Brimvale
