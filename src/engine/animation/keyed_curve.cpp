/*
 * Evaluates keyed curves as straight lines or cubic segments. The constructor checks the key times
 * and works out a slope per key once, so that `Evaluate` only has to find the segment and blend.
 * An empty slope list is what marks a curve as linear there.
 */
#include "engine/animation/keyed_curve.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Engine {

KeyedCurve::KeyedCurve(std::vector<Key> curveKeys, Shape shape) : keys(std::move(curveKeys)) {
    // Equal times are rejected as well, so `Secant` and `Evaluate` never divide by a zero
    // duration.
    if (std::ranges::adjacent_find(keys, std::greater_equal(), &Key::Time) != keys.end()) {
        throw std::invalid_argument("the key times must rise");
    }
    if (shape == Shape::Linear || keys.size() < 2) return;
    for (size_t key = 0; key < keys.size(); ++key) slopes.push_back(shape == Shape::Smooth ? SmoothSlope(key) : 0);
}

KeyedCurve KeyedCurve::EaseInOut(float fromTime, float fromValue, float toTime, float toValue) {
    return KeyedCurve({{fromTime, fromValue}, {toTime, toValue}}, Shape::Eased);
}

float KeyedCurve::Secant(size_t segment) const {
    return (keys[segment + 1].Value - keys[segment].Value) / (keys[segment + 1].Time - keys[segment].Time);
}

// An end key takes the slope of its only segment. An inner key between secants 1 and 3 gets 2 * 1
// * 3 / 4 = 1.5.
float KeyedCurve::SmoothSlope(size_t key) const {
    if (key == 0) return Secant(0);
    if (key + 1 == keys.size()) return Secant(key - 1);
    // The harmonic mean is at most twice the gentler secant, which keeps the cubic monotonic.
    const float before = Secant(key - 1);
    const float after = Secant(key);
    // Where the secants differ in sign or one is zero, the curve goes level. This also keeps the
    // sum from being zero in the division.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float KeyedCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written as a negation so that a NaN time also ends here and never reaches the search.
    if (!(time > keys.front().Time)) return keys.front().Value;
    if (time >= keys.back().Time) return keys.back().Value;

    // The two checks above leave a time strictly inside the keys, so both `next - 1` and `next`
    // are valid indices.
    const auto next = static_cast<size_t>(std::ranges::upper_bound(keys, time, {}, &Key::Time) - keys.begin());
    const Key& from = keys[next - 1];
    const float duration = keys[next].Time - from.Time;
    const float rise = keys[next].Value - from.Value;
    const float t = (time - from.Time) / duration;
    if (slopes.empty()) return from.Value + rise * t;

    // Slopes are per unit of time, but `t` runs from 0 to 1, hence the scaling by the duration.
    const float start = slopes[next - 1] * duration;
    const float end = slopes[next] * duration;
    // A cubic Hermite segment in nested form. With level ends, a rise from 0 to 1 gives 0.15625 at
    // t = 0.25.
    return from.Value + t * (start + t * (3 * rise - 2 * start - end + t * (start + end - 2 * rise)));
}

void KeyedCurve::Read(const DataNode& node) {
    const auto linear = node.Find("linear");
    const auto eased = node.Find("eased");
    std::vector<Key> read;
    for (const DataNode& key : (linear ? *linear : eased ? *eased : node).Elements()) {
        std::pair<float, float> pair;
        ReadValue(key, pair);
        read.push_back({pair.first, pair.second});
    }
    *this = KeyedCurve(std::move(read), linear ? Shape::Linear : eased ? Shape::Eased : Shape::Smooth);
}

}  // namespace Engine
