#pragma once

#include "race/battle_collectible_name.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

/// The label that counts one kind of collectible.
struct CollectibleTextPair {
    BattleCollectibleName CollectibleName{};
    LabelRef Text;

    void Show(const CollectibleCountMap& counts) const;
    void Describe(Engine::Fields& f);
};

}  // namespace Brimvale
