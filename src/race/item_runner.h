#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "items/item.h"
#include "items/item_effect_callback_args.h"
#include "items/item_event.h"

namespace Brimvale {

class BattleState;

/// Drives the items of one race: recharges them, turns button presses into activations, takes each activation
/// through its stages, and tells the race view about it through the race's ItemEventQueue.
class ItemRunner {
public:
    /// The race's racers must exist already.
    explicit ItemRunner(BattleState& race);

    /// Call once per tick, after the physics step.
    void UpdateItems();
    /// Turns the wall contacts of the last physics step into events.
    void ReportWallHits();

    /// Starts the item's press or release effect, and its cool-down. An empty item does nothing.
    void ActivateItem(BattlePlayer& racer, const std::shared_ptr<Item::Item>& item, bool buttonDown);

private:
    using EventType = Item::ItemEvent::ItemEventType;

    /// A slot for one running activation.
    struct ItemEffectCallbackInfo {
        bool Occupied() const { return Item != nullptr; }

        std::shared_ptr<Brimvale::Item::Item> Item;  ///< A shared item has no other owner.
        const Brimvale::Item::ItemEffect* Effect = nullptr;
        Brimvale::Item::ItemEffectCallbackArgs Args;
        float PreStartDelayRemaining = 0;
        float PreUpdateDelayRemaining = 0;
        float PreEndDelayRemaining = 0;
        int PreviousFramePhase = 0;
        bool RunStart = false;
        bool RunUpdate = false;
    };

    struct RacerItems {
        std::deque<ItemEffectCallbackInfo> Slots;  ///< Growing leaves a running callback's arguments in place.
        int ProjectilesSpawned = 0;
        int TrapsSpawned = 0;
    };

    void Recharge(BattlePlayer& racer) const;
    void HandleButtons(BattlePlayer& racer);
    void TryUse(BattlePlayer& racer, int itemIndex, bool buttonDown);
    static ItemEffectCallbackInfo& FreeSlot(RacerItems& owner);

    void Process(ItemEffectCallbackInfo& slot);
    void RunStartStage(ItemEffectCallbackInfo& slot);
    void RunUpdateStage(ItemEffectCallbackInfo& slot);
    void RunEndStage(ItemEffectCallbackInfo& slot);

    void ReportPhase(EventType type, const ItemEffectCallbackInfo& slot);
    void ReportProjectile(EventType type, const ItemEffectCallbackInfo& slot);
    void ReportTrap(EventType type, const ItemEffectCallbackInfo& slot);
    void ReportProjectileOrPhase(EventType type, const ItemEffectCallbackInfo& slot);

    BattleState& race;
    std::vector<RacerItems> racerItems;
};

}  // namespace Brimvale
