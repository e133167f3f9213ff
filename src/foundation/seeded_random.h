#pragma once

#include <array>
#include <cstdint>

namespace Brimvale::Math {

/// Knuth's subtractive generator. Track layouts follow from its output, so the sequence of a seed must never change.
class SeededRandom {
public:
    explicit SeededRandom(std::int32_t seed);

    /// In [0, 2147483647).
    std::int32_t Next();
    /// In [0, 1).
    double NextDouble();

private:
    static constexpr std::size_t kSlotCount = 55;

    std::array<std::int32_t, kSlotCount + 1> slots{};  ///< Numbered from 1.
    std::size_t inext = 0;
    std::size_t inextp = 21;
};

}  // namespace Brimvale::Math
