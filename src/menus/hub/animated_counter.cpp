/*
 * Moves a displayed number, and the tint of its label, along a curve by means of coroutines on a
 * host component. Animate starts one sequence for the tint and one for the number; both take their
 * own copies of the curve and callbacks.
 */
#include "menus/hub/animated_counter.h"

#include "widgets/common/ui.h"

namespace Brimvale {
namespace {

Engine::Coroutine RunCurve(Engine::KeyedCurve curve, std::function<void(float)> step, std::function<void()> end) {
    // If the last key is at 0, no step runs, only the end.
    const float duration = curve.LastTime();
    // A step uses up the duration of the frame that shows it.
    for (float elapsed = 0; elapsed < duration;) {
        step(curve.Evaluate(Engine::Clamp01(elapsed / duration)));
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    end();
}

}  // namespace

void AnimatedCounter::Set(int64_t newValue, const Show& show) {
    value = newValue;
    show(newValue);
}

void AnimatedCounter::Animate(Engine::Component& host, int64_t newValue, const CounterAnimation& animation,
                              LabelRef label, Show show, std::function<void()> afterFinished) {
    // The target is stored at once, so a second animation counts from the first one's target, not
    // from the number on screen.
    const int64_t start = std::exchange(value, newValue);
    if (label) {
        if (!restingColor) restingColor = label->Tint;
        const Engine::Color resting = *restingColor;
        const Engine::Color flash = newValue > start ? animation.FlashPositive : animation.FlashNegative;
        host.StartCoroutine(RunCurve(
            animation.Curve, [=](float t) { label->Tint = Engine::Lerp(resting, flash, t); },
            [=] { label->Tint = resting; }));
    }

    // The limit keeps an absurd balance from overflowing on its way back to a whole number.
    constexpr float kLargestChange = 1e18f;
    const float change = std::clamp(static_cast<float>(static_cast<double>(newValue) - static_cast<double>(start)),
                                    -kLargestChange, kLargestChange);
    // From 100 to 150 the change is 50, so a curve value of 0.5 shows 125.
    host.StartCoroutine(RunCurve(
        animation.Curve, [=](float t) { show(start + static_cast<int64_t>(change * t)); },
        [=] {
            // Shows the exact target, since the change is a float: 16777217 would be rounded to
            // 16777216.
            show(newValue);
            if (afterFinished) afterFinished();
        }));
}

}  // namespace Brimvale
