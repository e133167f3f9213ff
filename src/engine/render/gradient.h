#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/math.h"

namespace Engine {

class DataNode;

/// Interpolates between values that are spread evenly from 0 to 1.
template <class T>
T SampleEvenly(const std::vector<T>& values, float position, T ifEmpty) {
    if (values.empty()) return ifEmpty;
    const float scaled = Clamp01(position) * static_cast<float>(values.size() - 1);
    const auto before = static_cast<std::size_t>(scaled);
    return Lerp(values[before], values[std::min(before + 1, values.size() - 1)], scaled - static_cast<float>(before));
}

/// Colours spread evenly from 0 to 1. In data, a list of colours or just one. Without any it is white.
struct Gradient {
    std::vector<Color> Colors;

    Color Evaluate(float position) const { return SampleEvenly(Colors, position, Color{}); }
    void Read(const DataNode& node);

    bool operator==(const Gradient&) const = default;
};

}  // namespace Engine
