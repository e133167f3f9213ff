/*
 * Holds the state of one item slot and the rules of its cool-down. The runner is expected to ask
 * `CanRecharge` before it calls `TickCoolDown`, which does not check this itself, and `IsCharged`
 * tells when the wait is over.
 */
#include "items/item.h"

#include <utility>

#include "core/game_time.h"
#include "foundation/scalar.h"

namespace Brimvale::Item {
namespace {

// An effect without `Update` still takes time if one of its delays is noticeably above zero.
bool IsInstantaneous(const ItemEffect& effect) {
    using Math::Util::IsAlmostZero;
    return !effect.Update && IsAlmostZero(effect.PreStartDelaySecs) && IsAlmostZero(effect.PreUpdateDelaySecs) &&
           IsAlmostZero(effect.PreEndDelaySecs);
}

}  // namespace

// Members are initialized in the order of their declaration, so `allowsRechargingWhileActive` has
// to stay declared after the three members it reads. It looks at `ButtonDownEffect` because
// `effect` has been moved from by then.
Item::Item(ItemName itemName, ItemType itemType, RechargeCondition rechargeCondition, Brimvale::Item::Targeter targeter,
           ItemEffect effect, Brimvale::Item::AIUseCondition aiUseCondition, float coolDownSecs, int maxUses,
           bool canUseOffRoad, Math::Easing::Curve rechargeRateModifier)
    : Name(itemName),
      ButtonDownEffect(std::move(effect)),
      AIUseCondition(std::move(aiUseCondition)),
      Targeter(std::move(targeter)),
      UsesLeft(maxUses),
      IsProjectile(itemType == ItemType::Projectile),
      IsTrap(itemType == ItemType::Trap),
      CanUseOffRoad(canUseOffRoad),
      CoolDownSecs(coolDownSecs),
      CoolDownRemainingSecs(coolDownSecs),
      rechargeCondition(std::move(rechargeCondition)),
      rechargeRateModifier(std::move(rechargeRateModifier)),
      allowsRechargingWhileActive(IsProjectile || IsTrap || IsInstantaneous(ButtonDownEffect)) {}

Item::Item(ItemName itemName, ItemType itemType, RechargeCondition rechargeCondition, Brimvale::Item::Targeter targeter,
           ItemEffect buttonDownEffect, ItemEffect buttonUpEffect, Brimvale::Item::AIUseCondition aiUseCondition)
    : Item(itemName, itemType, std::move(rechargeCondition), std::move(targeter), std::move(buttonDownEffect),
           std::move(aiUseCondition), /*coolDownSecs=*/0, /*maxUses=*/1, /*canUseOffRoad=*/true) {
    // A constructor that delegates cannot initialize members as well, so the release half is
    // assigned here. It has no part in deciding whether the item recharges while active.
    ButtonUpEffect = std::move(buttonUpEffect);
    ReleaseCheck = true;
}

// One table, created on the first call, serves all items in the program, so a listener hears hits
// from each slot that uses the name.
PerItem<Item::ItemHitAction>& Item::HitActionDelegates() {
    static PerItem<ItemHitAction> delegates;
    return delegates;
}

bool Item::CanRecharge(int ownerRacePosition, const Racers& players) const {
    return rechargeCondition(ownerRacePosition, players) && (allowsRechargingWhileActive || !IsActive);
}

void Item::TickCoolDown(float normalizedRacePosition, float rechargeMultiplier) {
    const float rate = rechargeRateModifier ? rechargeRateModifier(normalizedRacePosition) : 1.0f;
    // With rate 1.5 and multiplier 2, a 15 s cool-down is over in 5 s. The clamp stops the last
    // step from going below zero.
    CoolDownRemainingSecs =
        Math::Util::Max(0.0f, CoolDownRemainingSecs - rate * kFixedTimeStepSec * rechargeMultiplier);
}

bool Item::IsCharged() const {
    return Math::Util::IsAlmostZero(CoolDownRemainingSecs);
}

}  // namespace Brimvale::Item
