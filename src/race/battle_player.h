#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/util/reusing_queue.h"
#include "engine/base/event.h"
#include "items/item_name.h"
#include "items/item_set.h"
#include "race/battle_collectible_name.h"
#include "race/racer_counters.h"
#include "services/level_up/battle_car_level_up_state.h"
#include "vehicle/car/bullet_car_physics.h"

namespace Brimvale {

class AIBattleInput;
class IBattleInput;
class StuntPointsManager;

/// Who takes part in a race, and with what.
struct RacerSetup {
    std::string Name;
    bool IsPlayer = false;  ///< The local racer.
    std::shared_ptr<IBattleInput> Input;
    std::shared_ptr<const CarConfiguration> CarConfig;
    Item::ItemSet Items;
    int ItemDisableMask = 0;  ///< Bit i locks item slot i.
    Item::ItemSet Utils;
    bool IsGhost = false;
    int CarLevel = 1;
};

/// One racer of one race: the local player, a computer driver or a ghost.
class BattlePlayer : public RacerCounters {
public:
    struct CooldownEntry {
        float Timer = 0;  ///< Seconds left.
    };

    struct StuntPointRecord {
        int Amount = 0;  ///< Before the car's multipliers.
        std::string Reason;
    };

    BattlePlayer(StuntPointsManager& stuntPoints, RacerSetup setup);
    ~BattlePlayer();
    BattlePlayer(const BattlePlayer&) = delete;
    BattlePlayer& operator=(const BattlePlayer&) = delete;

    /// Builds the car at `position` (x: metres beside the median, y: metres along the road). Everything passed by
    /// reference must live until CleanUp.
    void Initialize(ICarHost& host, IPhysics& physics, const std::vector<RoadPiece>& roadPieces, RoadPath& roadPath,
                    Math::Vector2 position, int playerIndex);
    /// Ends the race's physics world. Afterwards nobody may ask this or any other car about its chassis.
    void CleanUp();

    int RoadPieceIndex() const { return Car->CarRoadPieceIndex(); }
    int LapsCompleted() const { return Car->LapsCompleted(); }
    /// The input if a computer drives, otherwise null.
    AIBattleInput* ComputerDriver() const { return computerDriver; }

    /// Adds the amount, scaled by the car and its level, to the total, and queues it unscaled for display.
    void AddStuntPoints(int amount, const std::string& reason);
    /// Takes the oldest gain. Without one it gives 0, an empty reason and false.
    bool TryGetNextStuntPointGainRecord(int& amount, std::string& reason);
    void ResetStuntPointsGained() { stuntPointsGained.Clear(); }
    int StuntPointsTotal() const { return stuntPointsTotal; }
    const ReusingQueue<StuntPointRecord>& StuntPointsGained() const { return stuntPointsGained; }

    /// True when any of these items acts on the racer.
    bool IsSufferingEffects(std::span<const Item::ItemName> itemNames) const;
    bool IsSufferingEffects(std::initializer_list<Item::ItemName> itemNames) const {
        return IsSufferingEffects(std::span(itemNames));
    }
    void AddSufferedEffect(Item::ItemName itemName) { ++SufferedEffectCounts[itemName]; }
    void RemoveSufferedEffect(Item::ItemName itemName);
    /// A ghost gets its Ghost effect back.
    void RemoveAllSufferedEffects(std::span<const Item::ItemName> exceptions = {});
    void RemoveAllSufferedEffects(std::initializer_list<Item::ItemName> exceptions) {
        RemoveAllSufferedEffects(std::span(exceptions));
    }

    // Cool-downs are in seconds.
    float GetSharedItemCooldown(int itemIndex) const;
    float GetUtilityCooldown(int itemIndex) const;
    void AddSharedItemCooldown(int itemIndex, float duration) { SharedItemCooldowns[itemIndex].Timer += duration; }
    void AddUtilityCooldown(int itemIndex, float duration) { UtilityCooldowns[itemIndex].Timer += duration; }
    /// Runs the shared-item and utility cool-downs for one tick.
    void TickCooldowns();

    /// By the disable mask, or because the car's level has not yet earned the slot.
    bool IsItemLocked(int itemIndex) const;

    const std::string Name;
    const std::shared_ptr<IBattleInput> Input;
    const std::shared_ptr<const CarConfiguration> CarConfig;
    Item::ItemSet Items;
    int ItemDisableMask;
    Item::ItemSet Utils;  ///< Fired by the car, not by buttons: slot i answers bit i of its ActivateUtilityBits.
    const bool IsGhost;   ///< Drives through other cars.
    const int CarLevel;
    Brimvale::BattleCarLevelUpState BattleCarLevelUpState;
    std::unique_ptr<BulletCarPhysics> Car;  ///< Null before Initialize.

    bool Finished = false;
    int Placement = -1;            ///< 0 is first; -1 until finished.
    int TimeMS = 0;                ///< The race time at the finish.
    int CurrentRacePosition = -1;  ///< 0 is leading.
    float SecsSinceLastItemUse = 0;

    Item::PerItem<int> SufferedEffectCounts;      ///< How many effects of each item act on the racer.
    std::optional<float> TireFrictionBeforeSlip;  ///< Set while an oil slick has taken the grip.
    std::map<int, CooldownEntry> SharedItemCooldowns;
    std::map<int, CooldownEntry> UtilityCooldowns;

    bool WallHit = false;  ///< Set by the car, cleared by the race.
    Math::Vector3 WallHitPosition;

private:
    void SubscribeToCar();

    StuntPointsManager& stuntPoints;
    const bool isPlayer;
    AIBattleInput* const computerDriver;
    std::unique_ptr<SteeringTargetGenerator> targetGenerator;
    int stuntPointsTotal = 0;
    ReusingQueue<StuntPointRecord> stuntPointsGained;
    Engine::Subscriptions carEvents;
};

}  // namespace Brimvale
