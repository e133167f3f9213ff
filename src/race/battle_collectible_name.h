#pragma once

#include <map>

namespace Brimvale {

/// The kinds of things that racers pick up from the track.
enum class BattleCollectibleName { Token = 0 };

/// Collected value by kind.
using CollectibleCountMap = std::map<BattleCollectibleName, int>;

}  // namespace Brimvale
