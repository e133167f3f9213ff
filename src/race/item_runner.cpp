/*
 * Turns button flags into running item effects and carries each effect through its start, update
 * and end stages. UpdateItems serves the buttons of all racers before it processes any effect, so
 * an item used in this tick is also processed in it. Running effects sit in per-racer slots, found
 * through the car's PlayerIndex and reused once they are free. Progress is announced through the
 * race's event queue.
 */
#include "race/item_runner.h"

#include "core/game.h"
#include "core/logging/game_profiler.h"
#include "race/battle_player.h"
#include "race/battle_state.h"
#include "race/input/battle_input.h"
#include "race/stunts/stunt_points_manager.h"

namespace Brimvale {
namespace {

using Item::ItemEvent;
using Math::Util::IsAlmostZero;

/// Spends this tick on the delay, if any of it is left.
bool Wait(float& delayRemaining) {
    // The remainder is not carried over: a delay of two and a half steps costs three whole ticks.
    if (delayRemaining <= 0) return false;
    delayRemaining -= kFixedTimeStepSec;
    return true;
}

/// Reads a button's flag and clears it, so that a refused press never waits for the item to become ready.
template <typename Flags>
bool TakeFlag(Flags& flags, std::size_t index) {
    if (index >= flags.size() || !flags[index]) return false;
    flags[index] = false;
    return true;
}

}  // namespace

// The slots are sized once, here, so the race must already have its players. ActivateItem looks
// its racer up with a checked index.
ItemRunner::ItemRunner(BattleState& race) : race(race), racerItems(race.Players().size()) {}

void ItemRunner::UpdateItems() {
    const Utils::ProfilerFrame frame("BattleState.UpdateItems()");
    for (const auto& racer : race.Players()) {
        // Only charging waits for the race to start; the buttons are read before that too.
        if (race.BattleStarted()) Recharge(*racer);
        // Advanced before the buttons are handled, so an item used in this tick leaves the time at
        // exactly 0.
        racer->SecsSinceLastItemUse += kFixedTimeStepSec;
        HandleButtons(*racer);
    }
    for (RacerItems& owner : racerItems) {
        // By index, since a callback may activate another item.
        for (std::size_t index = 0; index < owner.Slots.size(); ++index) {
            if (owner.Slots[index].Occupied()) Process(owner.Slots[index]);
        }
    }
}

void ItemRunner::ReportWallHits() {
    for (const auto& racer : race.Players()) {
        // Reads and clears the flag in one step, so that one hit makes one event.
        if (!std::exchange(racer->WallHit, false)) continue;
        race.ItemEventQueue.Enqueue(ItemEvent::ForWallHit(racer->Car->PlayerIndex, racer->WallHitPosition));
    }
}

void ItemRunner::Recharge(BattlePlayer& racer) const {
    const Racers& racers = race.Players();
    const auto lastPosition = static_cast<float>(racers.size() - 1);
    // With four racers, position 0 gives 0 and position 3 gives 1. A lone racer gets 0 instead of
    // a division by zero.
    const float normalizedPosition =
        lastPosition > 0 ? static_cast<float>(racer.CurrentRacePosition) / lastPosition : 0;
    for (const auto& item : racer.Items) {
        if (item && item->CanRecharge(racer.CurrentRacePosition, racers)) {
            item->TickCoolDown(normalizedPosition, racer.BattleCarLevelUpState.GadgetRechargeMultiplier);
        }
    }
}

void ItemRunner::HandleButtons(BattlePlayer& racer) {
    for (std::size_t index = 0; index < racer.Items.size(); ++index) {
        const Item::Item* item = racer.Items[index].get();
        if (!item) continue;
        // The press is taken before the release, so when both fall within one tick they are tried
        // in that order.
        if (TakeFlag(racer.Input->ItemButtonDownFlags, index)) TryUse(racer, static_cast<int>(index), true);
        if (item->ReleaseCheck && TakeFlag(racer.Input->ItemButtonUpFlags, index))
            TryUse(racer, static_cast<int>(index), false);
    }
}

void ItemRunner::TryUse(BattlePlayer& racer, int itemIndex, bool buttonDown) {
    const auto& item = racer.Items[static_cast<std::size_t>(itemIndex)];
    const bool isOnGround = racer.Car->WheelsTouchingGround > 0;
    // Nothing is changed or reported before this test, so a refused use leaves the time since the
    // last one running. Off the road, only an item with CanUseOffRoad passes.
    if (!item->IsCharged() || !(item->CanUseOffRoad || isOnGround) || racer.IsItemLocked(itemIndex)) return;
    race.Game.StuntPointsManager->UseItem(racer, item->Name);
    ActivateItem(racer, item, buttonDown);
    racer.SecsSinceLastItemUse = 0;
}

void ItemRunner::ActivateItem(BattlePlayer& racer, const std::shared_ptr<Item::Item>& item, bool buttonDown) {
    if (!item) return;
    // For a release, value() throws if the item has no such effect, before the item is marked
    // active.
    const Item::ItemEffect& effect = buttonDown ? item->ButtonDownEffect : item->ButtonUpEffect.value();
    race.Game.StuntPointsManager->ActivateItem(racer, item->Name);
    item->IsActive = true;

    const int racerIndex = racer.Car->PlayerIndex;
    RacerItems& owner = racerItems.at(static_cast<std::size_t>(racerIndex));
    // Projectiles and traps are numbered separately for each racer, and -1 marks an item that is
    // not of that kind.
    const int projectileIndex = item->IsProjectile ? owner.ProjectilesSpawned++ : -1;
    const int trapIndex = item->IsTrap ? owner.TrapsSpawned++ : -1;
    ItemEffectCallbackInfo& slot = FreeSlot(owner);
    // A stage without a callback still runs if it has a delay, because the delay is spent inside
    // the stage. With neither, it is skipped, and an effect that has no start or update goes
    // straight to its end. Effect points into the item, so the item must outlive the slot's use of
    // it.
    slot = {.Item = item,
            .Effect = &effect,
            .Args = {racer, *item, racerIndex, projectileIndex, trapIndex},
            .PreStartDelayRemaining = effect.PreStartDelaySecs,
            .PreUpdateDelayRemaining = effect.PreUpdateDelaySecs,
            .PreEndDelayRemaining = effect.PreEndDelaySecs,
            .RunStart = effect.Start || !IsAlmostZero(effect.PreStartDelaySecs),
            .RunUpdate = effect.Update || !IsAlmostZero(effect.PreUpdateDelaySecs)};
    // Reported before the cooldown is reset, so the event reads UsesLeft as it stands before that
    // call.
    ReportProjectileOrPhase(EventType::ItemUsed, slot);
    item->ResetCoolDown();
}

ItemRunner::ItemEffectCallbackInfo& ItemRunner::FreeSlot(RacerItems& owner) {
    // Finished effects leave their entries in place, so the list grows only when every entry is
    // busy.
    for (ItemEffectCallbackInfo& slot : owner.Slots) {
        if (!slot.Occupied()) return slot;
    }
    return owner.Slots.emplace_back();
}

void ItemRunner::Process(ItemEffectCallbackInfo& slot) {
    // The start has a tick to itself, but the end follows the last update at once.
    if (slot.RunStart) return RunStartStage(slot);
    if (slot.RunUpdate) RunUpdateStage(slot);
    // Tested afresh and not as an else, since the update stage may just have cleared the flag.
    if (!slot.RunUpdate) RunEndStage(slot);
}

void ItemRunner::RunStartStage(ItemEffectCallbackInfo& slot) {
    // RunStart stays set while the delay lasts, which brings the slot back here in the next tick.
    if (Wait(slot.PreStartDelayRemaining)) return;
    if (slot.Effect->Start) slot.Effect->Start(race, slot.Args);
    if (slot.Item->IsTrap) ReportTrap(EventType::TrapSet, slot);
    slot.RunStart = false;
}

void ItemRunner::RunUpdateStage(ItemEffectCallbackInfo& slot) {
    if (Wait(slot.PreUpdateDelayRemaining)) return;
    // Update returns true once it is finished. A stage that exists only for its delay has no
    // Update and finishes as soon as the delay is spent. A projectile's hit is reported only on
    // this final pass, which sends no ItemEffectUpdated.
    if (!slot.Effect->Update || slot.Effect->Update(race, slot.Args)) {
        if (slot.Item->IsProjectile && slot.Args.ProjectileInfo.HitPlayer)
            ReportProjectile(EventType::ProjectileHit, slot);
        slot.RunUpdate = false;
        return;
    }
    // The callback moves the phase through Args. Comparing it with the remembered one gives a
    // single event per change and restarts the phase's clock.
    if (slot.Args.CurrentEffectPhase != slot.PreviousFramePhase) {
        slot.PreviousFramePhase = slot.Args.CurrentEffectPhase;
        slot.Args.ResetPhaseTime();
        slot.Item->IsTrap ? ReportTrap(EventType::ItemEffectPhaseChange, slot)
                          : ReportPhase(EventType::ItemEffectPhaseChange, slot);
    }
    ReportProjectileOrPhase(EventType::ItemEffectUpdated, slot);
    slot.Args.Tick();
}

void ItemRunner::RunEndStage(ItemEffectCallbackInfo& slot) {
    if (Wait(slot.PreEndDelayRemaining)) return;
    // The event and the IsActive flag both need slot.Item, so the slot is emptied last. That makes
    // it free for FreeSlot to hand out again.
    slot.Item->IsTrap ? ReportTrap(EventType::ItemExpired, slot)
                      : ReportProjectileOrPhase(EventType::ItemExpired, slot);
    slot.Item->IsActive = false;
    slot = {};
}

void ItemRunner::ReportPhase(EventType type, const ItemEffectCallbackInfo& slot) {
    race.ItemEventQueue.Enqueue(ItemEvent::ForPhase(type, slot.Item->Name, slot.Args.UserIndex, slot.Item->UsesLeft,
                                                    slot.Args.CurrentEffectPhase));
}

void ItemRunner::ReportProjectile(EventType type, const ItemEffectCallbackInfo& slot) {
    race.ItemEventQueue.Enqueue(ItemEvent::ForProjectile(type, slot.Item->Name, slot.Args.UserIndex,
                                                         slot.Args.ProjectileInfo, slot.Item->UsesLeft));
}

void ItemRunner::ReportTrap(EventType type, const ItemEffectCallbackInfo& slot) {
    race.ItemEventQueue.Enqueue(
        ItemEvent::ForTrap(type, slot.Item->Name, slot.Args.UserIndex, slot.Args.TrapInfo, slot.Item->UsesLeft));
}

// Traps are not singled out here: their ItemUsed and ItemEffectUpdated events go out as phase
// events, unless the item is also a projectile. Callers that need trap details choose ReportTrap
// themselves.
void ItemRunner::ReportProjectileOrPhase(EventType type, const ItemEffectCallbackInfo& slot) {
    slot.Item->IsProjectile ? ReportProjectile(type, slot) : ReportPhase(type, slot);
}

}  // namespace Brimvale
