#pragma once

#include <cstdint>

namespace Brimvale {

/// Puts the game's process-wide state back to that of a fresh start, and makes its random draws follow from `seed`.
void ResetProcessState(std::uint64_t seed);

}  // namespace Brimvale
