#pragma once

#include <functional>
#include <optional>

#include "engine/base/event.h"
#include "foundation/curve.h"
#include "items/item_effect.h"
#include "items/item_name.h"
#include "items/item_set.h"
#include "race/racers.h"

namespace Brimvale::Item {

enum class ItemType { Trap, Projectile, Regular };

/// Picks the racers that an effect may act on.
using Targeter = std::function<RacerSelection(int userIndex, const Racers& players)>;
/// Tells whether an item's cool-down may run.
using RechargeCondition = std::function<bool(int ownerRacePosition, const Racers& players)>;
/// Tells whether a computer driver should use an item against an enemy.
using AIUseCondition = std::function<bool(const BattlePlayer& user, const BattlePlayer& enemy)>;

/// One usable slot of one racer in one race. Items never run themselves: the race's ItemRunner drives them.
class Item {
public:
    /// Raised with the index of the racer that was hit, and the item's name.
    using ItemHitAction = Engine::Event<int, ItemName>;

    /// An item that is used with a press. It starts the race discharged.
    /// `rechargeRateModifier` maps the race position (0 leading, 1 last) to the recharge rate; empty means 1.
    Item(ItemName itemName, ItemType itemType, RechargeCondition rechargeCondition, Brimvale::Item::Targeter targeter,
         ItemEffect effect, Brimvale::Item::AIUseCondition aiUseCondition, float coolDownSecs, int maxUses,
         bool canUseOffRoad, Math::Easing::Curve rechargeRateModifier = {});

    /// An item that is held: both the press and the release have an effect, and it never has to cool down.
    Item(ItemName itemName, ItemType itemType, RechargeCondition rechargeCondition, Brimvale::Item::Targeter targeter,
         ItemEffect buttonDownEffect, ItemEffect buttonUpEffect, Brimvale::Item::AIUseCondition aiUseCondition);

    virtual ~Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    /// Effects raise their item's entry when they hit a racer; the race audio listens.
    static PerItem<ItemHitAction>& HitActionDelegates();

    /// Only projectiles, traps and instantaneous items recharge while an activation is still running.
    bool CanRecharge(int ownerRacePosition, const Racers& players) const;
    /// Runs the cool-down for one tick.
    void TickCoolDown(float normalizedRacePosition, float rechargeMultiplier);
    void ResetCoolDown() { CoolDownRemainingSecs = CoolDownSecs; }
    bool IsCharged() const;

    ItemName Name;
    ItemEffect ButtonDownEffect;
    std::optional<ItemEffect> ButtonUpEffect;
    Brimvale::Item::AIUseCondition AIUseCondition;
    Brimvale::Item::Targeter Targeter;
    int UsesLeft;  ///< Reported in item events; using the item does not lower it.
    bool IsProjectile;
    bool IsTrap;
    bool CanUseOffRoad;         ///< Usable while no wheel touches the ground.
    bool ReleaseCheck = false;  ///< Releasing the button is an activation too.
    float CoolDownSecs;
    float CoolDownRemainingSecs;
    bool IsActive = false;  ///< Set by an activation, and cleared by the first activation that ends.

private:
    RechargeCondition rechargeCondition;
    Math::Easing::Curve rechargeRateModifier;
    bool allowsRechargingWhileActive;
};

}  // namespace Brimvale::Item
