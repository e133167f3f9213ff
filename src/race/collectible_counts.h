#pragma once

#include "race/battle_collectible_name.h"

namespace Brimvale {

/// 0 for a kind that is not listed.
inline int CountOf(const CollectibleCountMap& counts, BattleCollectibleName name) {
    const auto count = counts.find(name);
    return count != counts.end() ? count->second : 0;
}

}  // namespace Brimvale
