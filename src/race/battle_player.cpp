/*
 * Turns a RacerSetup into a driving car and keeps that racer's stunt points, suffered effects and
 * cool-downs. The constructor only takes over the setup; Initialize builds the steering target
 * generator, then the car, and subscribes to the car's events last. While the race runs, those
 * events feed the stunt manager and the racer's counters, and wall hits are left in fields for the
 * race to pick up. CleanUp cuts the subscriptions before it touches the car.
 */
#include "race/battle_player.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/game_time.h"
#include "items/item.h"
#include "race/ai/ai_battle_input.h"
#include "race/stunts/stunt_points_manager.h"
#include "vehicle/car/steering_target_generator.h"
#include "vehicle/rigid_body.h"

namespace Brimvale {
namespace {

using Item::ItemName;

/// More stunt gains than the race presentation takes in a frame, however many rules fire at once.
constexpr std::size_t kStuntRecordsPerTick = 32;

constexpr int kIdleRPM = 1000;
constexpr float kRedlineRPM = 9500;

// Looks the slot up with find, since operator[] would insert an entry for every slot that is
// merely asked about. A slot that has never cooled down reads as 0.
float TimeLeft(const std::map<int, BattlePlayer::CooldownEntry>& cooldowns, int itemIndex) {
    const auto entry = cooldowns.find(itemIndex);
    return entry == cooldowns.end() ? 0 : entry->second.Timer;
}

/// The amounts come from the backend's rules, and may be anything.
int SaturatingSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // Adds in 64 bits because overflow of an int is undefined: 2147483000 + 1000 gives 2147484000,
    // which is clamped to 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace

// The cast to AIBattleInput reads the member Input, as setup.Input has been moved from by then.
// That works because Input is declared before computerDriver, and members are initialised in the
// order of declaration.
BattlePlayer::BattlePlayer(StuntPointsManager& stuntPoints, RacerSetup setup)
    : Name(std::move(setup.Name)),
      Input(std::move(setup.Input)),
      CarConfig(std::move(setup.CarConfig)),
      Items(std::move(setup.Items)),
      ItemDisableMask(setup.ItemDisableMask),
      Utils(std::move(setup.Utils)),
      IsGhost(setup.IsGhost),
      CarLevel(setup.CarLevel),
      stuntPoints(stuntPoints),
      isPlayer(setup.IsPlayer),
      computerDriver(dynamic_cast<AIBattleInput*>(Input.get())) {
    // A burst of rules that fire in one tick would otherwise grow the queue in the middle of a race.
    stuntPointsGained.Reserve(kStuntRecordsPerTick);
    if (IsGhost) AddSufferedEffect(ItemName::Ghost);
}

BattlePlayer::~BattlePlayer() = default;

void BattlePlayer::Initialize(ICarHost& host, IPhysics& physics, const std::vector<RoadPiece>& roadPieces,
                              RoadPath& roadPath, Math::Vector2 position, int playerIndex) {
    const CarConfiguration& config = *CarConfig;
    // Comes before the car, whose constructor takes a reference to it.
    targetGenerator =
        std::make_unique<SteeringTargetGenerator>(config, roadPieces, roadPath, config.TractionChangeSmoothing);
    Transmission transmission(Transmission::TransmissionType::SemiAuto, kIdleRPM, kRedlineRPM, config.AccelerationCurve,
                              config.MaxGearSpeedsMPH);
    Car = std::make_unique<BulletCarPhysics>(host, isPlayer, *Input, physics, config, roadPieces, roadPath,
                                             *targetGenerator, std::move(transmission), BattleCarLevelUpState,
                                             playerIndex);
    Car->ResetCarPosition(position, /*useOptimalPath=*/false);
    Car->InitCar();
    // Subscribed only after the car is placed and initialised, so events raised during those two
    // steps do not reach the racer's counters.
    SubscribeToCar();
    Car->CarToCarCollisionsActive = !IsGhost;
    // BattleState::FindCar reads this pointer back to get from a chassis to its racer, so it has
    // to name the BattlePlayer and not the car.
    Car->CarBody().SetUserPointer(this);
}

// The handlers capture `this`, so carEvents holds the subscriptions and CleanUp clears them while
// the racer still exists.
void BattlePlayer::SubscribeToCar() {
    // A car put back from outside the track loses its effects, except that a wheelie toggle keeps
    // its count.
    carEvents += Car->OutsideOfTrackReset.Subscribe([this] { RemoveAllSufferedEffects({ItemName::ToggleWheelie}); });
    carEvents += Car->WallCollision.Subscribe([this](Math::Vector3 hitPosition) {
        // A second hit before the race clears WallHit overwrites the position, so only the latest
        // one is seen.
        WallHitPosition = hitPosition;
        WallHit = true;
    });
    carEvents += Car->AirTimeStart.Subscribe([this] {
        // In each phase of a jump the stunt manager is told before the racer's own counters. It
        // gets the duration alone, while the counters also take the distances.
        stuntPoints.StartAirTime(*this);
        OnAirTimeStart();
    });
    carEvents += Car->AirTimeUpdate.Subscribe([this](float duration, float distance, float distanceOnRoad) {
        stuntPoints.UpdateAirTime(*this, duration);
        OnAirTimeUpdate(duration, distance, distanceOnRoad);
    });
    carEvents += Car->AirTimeEnd.Subscribe([this](float duration, float distance, float distanceOnRoad) {
        stuntPoints.EndAirTime(*this, duration);
        OnAirTimeEnd(duration, distance, distanceOnRoad);
    });
    carEvents += Car->RoadTimeStart.Subscribe([this] { OnRoadTimeStart(); });
    carEvents +=
        Car->RoadTimeUpdate.Subscribe([this](float duration, float distance) { OnRoadTimeUpdate(duration, distance); });
    carEvents +=
        Car->RoadTimeEnd.Subscribe([this](float duration, float distance) { OnRoadTimeEnd(duration, distance); });
    carEvents += Car->BattleCollectibleTriggerVolumeCollision.Subscribe([this](ICollisionObject& trigger) {
        // A trigger whose user pointer yields no collectible is ignored.
        if (auto* collectible = trigger.GetUserPointerAs<IBattleCollectible>()) OnCollectibleTouched(*collectible);
    });
}

// Clearing the events first keeps anything the car raises during its own clean-up from reaching
// this racer. The car is null if Initialize was never reached, as after a failed set-up.
void BattlePlayer::CleanUp() {
    carEvents.Clear();
    if (Car) Car->CleanUp();
    SufferedEffectCounts = {};
    for (const Item::ItemSet* slots : {&Items, &Utils}) {
        for (const auto& item : *slots) {
            if (item) item->ResetCoolDown();
        }
    }
    ClearTotals();
    BattleCarLevelUpState = {};
    ResetStuntPointsGained();
}

// Adding 0.5 before truncating rounds a positive amount to the nearest whole number. With
// multipliers 1.5 and 1.25, an amount of 50 becomes 93.75, then 94.25, and adds 94 to the total,
// while the queued record keeps 50.
void BattlePlayer::AddStuntPoints(int amount, const std::string& reason) {
    const float scaled =
        CarConfig->StuntPointsMultiplier * BattleCarLevelUpState.StuntPointsMultiplier * static_cast<float>(amount);
    stuntPointsTotal = SaturatingSum(stuntPointsTotal, Math::Util::TruncateToInt(scaled + 0.5f));
    StuntPointRecord& record = stuntPointsGained.Enqueue();
    record.Amount = amount;
    record.Reason = reason;
}

bool BattlePlayer::TryGetNextStuntPointGainRecord(int& amount, std::string& reason) {
    // The caller's text is lent to the record, so that its capacity is used again.
    StuntPointRecord record{0, std::move(reason)};
    // Without this, an empty queue would hand the caller's old text back as the reason.
    record.Reason.clear();
    const bool found = stuntPointsGained.TryDequeue(record);
    amount = record.Amount;
    reason = std::move(record.Reason);
    return found;
}

bool BattlePlayer::IsSufferingEffects(std::span<const ItemName> itemNames) const {
    return std::ranges::any_of(itemNames, [this](ItemName name) { return SufferedEffectCounts[name] > 0; });
}

// Effects are counted, so when two of the same item overlap, ending one leaves the racer
// suffering. The floor at 0 matters when a removal follows RemoveAllSufferedEffects: a count of -1
// would cancel out the next effect added.
void BattlePlayer::RemoveSufferedEffect(ItemName itemName) {
    int& count = SufferedEffectCounts[itemName];
    count = std::max(count - 1, 0);
}

// Kept items get their whole count back, so two overlapping effects stay two. Naming an item twice
// changes nothing, because the count is assigned and not added.
void BattlePlayer::RemoveAllSufferedEffects(std::span<const ItemName> exceptions) {
    const Item::PerItem<int> before = std::exchange(SufferedEffectCounts, {});
    for (const ItemName kept : exceptions) SufferedEffectCounts[kept] = before[kept];
    if (IsGhost) AddSufferedEffect(ItemName::Ghost);
}

float BattlePlayer::GetSharedItemCooldown(int itemIndex) const {
    return TimeLeft(SharedItemCooldowns, itemIndex);
}

float BattlePlayer::GetUtilityCooldown(int itemIndex) const {
    return TimeLeft(UtilityCooldowns, itemIndex);
}

void BattlePlayer::TickCooldowns() {
    for (auto* cooldowns : {&SharedItemCooldowns, &UtilityCooldowns}) {
        for (auto& [slot, entry] : *cooldowns) {
            // Stops at exactly 0, because the Add methods add to what is left and a negative rest
            // would shorten the next cool-down. Entries that have run out stay in the map.
            if (entry.Timer > 0) entry.Timer = std::max(entry.Timer - kFixedTimeStepSec, 0.0f);
        }
    }
}

// Slots 0 and 1 also need their gadget enabled by the level-up state; from slot 2 on, only the
// mask decides. A mask of 5 (binary 101) locks slots 0 and 2.
bool BattlePlayer::IsItemLocked(int itemIndex) const {
    return (ItemDisableMask & Item::SlotBit(itemIndex)) != 0 ||
           (itemIndex == 0 && !BattleCarLevelUpState.Gadget1Enabled) ||
           (itemIndex == 1 && !BattleCarLevelUpState.Gadget2Enabled);
}

}  // namespace Brimvale
