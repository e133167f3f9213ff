#pragma once

#include <functional>

namespace Brimvale {
class BattleState;
}

namespace Brimvale::Item {

struct ItemEffectCallbackArgs;

/// What one activation of an item does: wait, start, wait, update until finished, wait, expire.
///
/// All activations of an item share its effect, so the callbacks capture tuning values only and keep their state in
/// the arguments. Either callback may be empty.
struct ItemEffect {
    using ItemStartCallback = std::function<void(BattleState&, ItemEffectCallbackArgs&)>;
    /// Called once per tick, never in the tick of the start callback. Returns true when the effect has finished.
    using ItemUpdateCallback = std::function<bool(BattleState&, ItemEffectCallbackArgs&)>;

    float PreStartDelaySecs = 0;
    float PreUpdateDelaySecs = 0;
    float PreEndDelaySecs = 0;
    ItemStartCallback Start{};
    ItemUpdateCallback Update{};
};

}  // namespace Brimvale::Item
