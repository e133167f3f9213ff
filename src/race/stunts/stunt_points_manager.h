#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/conditions/condition_logic.h"
#include "items/item_name.h"
#include "race/stunts/stunt_event_configuration.h"

namespace Brimvale {

class BattlePlayer;

/// Pays stunt points by the backend's rules. The race, the cars and the items report what happens to every racer;
/// only the local racer is paid, between StartRace and EndRace. A rule pays at most ten times a second of race time,
/// which the race counts out with `Tick`.
class StuntPointsManager {
public:
    enum class StuntEventTrigger {
        None,
        StartRace,
        EndRace,
        BackFlip,
        BackFlipWithGadget,
        Item,
        Utility,
        RoadItem,
        DriftDuration,
        AfterDriftBoost,
        AirStart,
        AirEnd,
        AirDuration,
        Velocity,
        RamVehicle,
        UpsideDownDuration,
        CarWasReset,
        HitEnemyWithWeapon,
        FinishLine,
        FinishLineWithGadget,
    };

    /// What a rule's condition may test. The count and the threshold read a thousand times their value.
    enum class EventConditionField { None, TriggerCount, ThresholdValue, ItemName };

    /// Replaces all rules.
    void LoadFrom(std::span<const StuntEventConfiguration> stuntEvents);

    void StartRace(BattlePlayer& player, bool isLocalPlayer);
    void EndRace(BattlePlayer& player);
    /// Drops what is known of a racer that is going away, paying nothing.
    void Forget(const BattlePlayer& player) { playerData.erase(&player); }
    void CrossFinishLine(BattlePlayer& player);
    /// At the start of every race tick.
    void Tick() { ++ticks; }

    // Every activation is reported through ActivateItem. One that neither UseItem nor ActivateUtility has announced
    // was picked up on the road.
    void UseItem(BattlePlayer& player, Item::ItemName name);
    void ActivateUtility(BattlePlayer& player, Item::ItemName name);
    void ActivateItem(BattlePlayer& player, Item::ItemName name);
    void HitEnemyWithWeapon(BattlePlayer& player, const BattlePlayer& target, Item::ItemName item);

    // Durations are the seconds since the stunt began.
    void UpdateDriftDuration(BattlePlayer& player, float duration);
    void UpdateAfterDriftBoost(BattlePlayer& player);
    void StartAirTime(BattlePlayer& player);
    void UpdateAirTime(BattlePlayer& player, float duration);
    void EndAirTime(BattlePlayer& player, float duration);
    void UpdateCarUpsideDown(BattlePlayer& player, float duration);
    /// In whole miles per hour.
    void UpdateVelocity(BattlePlayer& player, float velocity);
    void RamVehicle(BattlePlayer& player);
    void CarWasReset(BattlePlayer& player);

private:
    struct EventConfiguration {
        std::string EventId;
        int Amount = 0;
        std::string Reason;
        Utils::ConditionLogic Condition{Utils::ConditionLogic::MixedKinds::Fail};
    };

    struct PlayerEventData {
        std::int64_t NextApplyTick = 0;  ///< The rule pays again from this race tick on.
        float LastDuration = 0;          ///< How much of the current stunt has been paid for.
        int ApplyCount = 0;
    };

    struct PlayerData {
        std::map<std::string, PlayerEventData> EventData;  ///< By rule.
        Item::PerItem<bool> IsActivationAnnounced;
        bool IsMidAir = false;
        bool AfterDriftBoostApplied = false;
    };

    PlayerData* FindData(const BattlePlayer& player);
    void TriggerOneTimeEvent(BattlePlayer& player, StuntEventTrigger trigger, float thresholdValue = 0,
                             Item::ItemName item = Item::ItemName::None);
    void TriggerDurationEvent(BattlePlayer& player, StuntEventTrigger trigger, float duration);
    static bool EvaluateEventCondition(const PlayerEventData& data, const Utils::ConditionLogic& condition,
                                       float thresholdValue, Item::ItemName item);
    bool TryPassRepeatLimit(PlayerEventData& data) const;

    std::map<StuntEventTrigger, std::vector<EventConfiguration>> eventConfigurations;
    std::map<const BattlePlayer*, PlayerData> playerData;
    std::int64_t ticks = 0;  ///< Race ticks counted so far, in this race and those before.
};

}  // namespace Brimvale
