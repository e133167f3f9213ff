/*
 * Sizes the button flags to a racer's items, and keeps a suggested control byte apart from the
 * current one until it is applied.
 */
#include "race/input/battle_input.h"

#include "items/item.h"

namespace Brimvale {

void IBattleInput::Initialize(const Item::ItemSet& items) {
    ItemButtonDownFlags.assign(items.size(), false);
    ItemButtonUpFlags.assign(items.size(), false);
    ReleaseCheckFlags.clear();
    for (const auto& item : items) ReleaseCheckFlags.push_back(item && item->ReleaseCheck);
}

void IBattleInput::ClearAIHint() {
    AIHintAvailable = false;
    AIHint = 0;
}

void IBattleInput::SetAIHint(bool gas, bool brake, bool drift) {
    AIHintAvailable = true;
    AIHint = 0;
    // A drift brings the throttle with it: drift alone gives 2 + 16 + 32 = 50.
    if (gas || drift) AIHint |= AccelerateBit | BoostBit;
    if (brake) AIHint |= DecelerateBit;
    if (drift) AIHint |= DriftBit;
}

void IBattleInput::ApplyAIHintIfAvailable(bool disallowDrift) {
    if (!AIHintAvailable) return;
    Current = AIHint;
    // The throttle bits survive, so 50 becomes 18.
    if (disallowDrift) Set(DriftBit | DriftLeftBit | DriftRightBit, false);
}

}  // namespace Brimvale
