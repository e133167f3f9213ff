/*
 * A subtractive generator: the seed fills a table, warm-up rounds mix it, and each draw replaces
 * one slot with the difference of two. Equal seeds give equal sequences, so the order of table
 * updates must not change.
 */
#include "foundation/seeded_random.h"

#include <cstdlib>
#include <limits>

namespace Brimvale::Math {
namespace {

constexpr std::int32_t kModulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kGoldenRatioDigits = 161803398;
constexpr std::size_t kSeedingStride = 21;
constexpr std::size_t kWarmUpLag = 30;
constexpr int kWarmUpRounds = 4;

/// Large seeds make the subtraction overflow, and the wrapped value is part of their sequence.
std::int32_t SubtractModulo(std::int32_t a, std::int32_t b) {
    const auto difference = static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    return difference < 0 ? difference + kModulus : difference;
}

}  // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
    // std::abs cannot represent the magnitude of the minimum. A seed and its negative share one
    // sequence.
    const std::int32_t magnitude = seed == std::numeric_limits<std::int32_t>::min() ? kModulus : std::abs(seed);
    std::int32_t previous = kGoldenRatioDigits - magnitude;
    std::int32_t current = 1;
    slots[kSlotCount] = previous;
    for (std::size_t i = 1; i < kSlotCount; ++i) {
        std::int32_t& slot = slots[kSeedingStride * i % kSlotCount];
        slot = current;
        current = SubtractModulo(previous, current);
        // slot is a reference that now holds the old current value.
        previous = slot;
    }
    for (int round = 0; round < kWarmUpRounds; ++round) {
        for (std::size_t i = 1; i <= kSlotCount; ++i) {
            // Works in place, so later slots in a round use values already changed.
            slots[i] = SubtractModulo(slots[i], slots[1 + (i + kWarmUpLag) % kSlotCount]);
        }
    }
}

std::int32_t SeededRandom::Next() {
    // Indexes cycle from 1 to kSlotCount.
    inext = inext % kSlotCount + 1;
    inextp = inextp % kSlotCount + 1;
    const std::int32_t sample = SubtractModulo(slots[inext], slots[inextp]);
    // Excluding kModulus keeps NextDouble below 1.
    return slots[inext] = sample == kModulus ? kModulus - 1 : sample;
}

double SeededRandom::NextDouble() {
    return Next() * (1.0 / kModulus);
}

}  // namespace Brimvale::Math
