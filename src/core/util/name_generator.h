#pragma once

#include <string>

/// Names for computer drivers and for ghosts that come without one. For the main thread only.
namespace Brimvale::Utils::NameGenerator {

inline constexpr int kNameCount = 48;

/// Makes every name available again.
void Reset();

/// No name repeats until all have been drawn.
std::string GetRandomName();

}  // namespace Brimvale::Utils::NameGenerator
