#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

class DataNode;

/// A value over time, given by keys. Before the first and after the last key it stays level; without keys it is 0.
///
/// In data: `[[time, value], ...]` is smooth, `{"linear": [[time, value], ...]}` has straight segments, and
/// `{"eased": ...}` is level at every key.
class KeyedCurve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
    };
    enum class Shape {
        Smooth,  ///< Never overshoots: between two keys it stays between their values.
        Linear,
        Eased,
    };

    KeyedCurve() = default;
    /// Throws `std::invalid_argument` unless the times rise.
    explicit KeyedCurve(std::vector<Key> keys, Shape shape = Shape::Smooth);
    static KeyedCurve EaseInOut(float fromTime, float fromValue, float toTime, float toValue);

    const std::vector<Key>& Keys() const { return keys; }
    float LastTime() const { return keys.empty() ? 0 : keys.back().Time; }
    float Evaluate(float time) const;

    void Read(const DataNode& node);

private:
    float Secant(std::size_t segment) const;
    float SmoothSlope(std::size_t key) const;

    std::vector<Key> keys;
    std::vector<float> slopes;  ///< At each key; empty for straight segments.
};

}  // namespace Engine
