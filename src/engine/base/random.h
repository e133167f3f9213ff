#pragma once

#include <cstdint>
#include <random>

namespace Engine {

/// A uniform source that gives the same numbers for the same seed on every platform. Not for secrets.
class Random {
public:
    explicit Random(uint64_t seed) : generator(seed) {}

    /// The main thread's source. It starts from an unpredictable seed; assign to it to make a run repeatable.
    static Random& Shared();
    /// The source of what only changes a look, such as the tilt of a card, so that how long a player looks at a screen
    /// never moves the game's own draws. Assign to it as to the main one.
    static Random& Cosmetic();

    uint64_t Next() { return generator(); }
    /// An independent source seeded from this one.
    Random Fork() { return Random(Next()); }

    /// In [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
    /// In [0, 1).
    double NextDouble() { return static_cast<double>(Next() >> 11) * 0x1p-53; }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// In [min, maxExclusive); `min` when that is empty.
    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        const auto count = static_cast<uint64_t>(int64_t{maxExclusive} - min);
        return static_cast<int>(min + static_cast<int64_t>(Next() % count));
    }

private:
    std::mt19937_64 generator;
};

}  // namespace Engine
