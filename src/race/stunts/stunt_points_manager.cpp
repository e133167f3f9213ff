/*
 * Turns reports from the race into stunt points for the local racer. LoadFrom groups the rules by
 * trigger, and StartRace gives the local racer a record with an entry for each rule; a report
 * about a racer without a record does nothing. Reports end in TriggerOneTimeEvent, which pays a
 * fixed amount, or in TriggerDurationEvent, which pays for the seconds since the last payment.
 * Both test a rule's condition before its repeat limit. EndRace pays its own rules and then drops
 * the record.
 */
#include "race/stunts/stunt_points_manager.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/game_time.h"
#include "core/util/text.h"
#include "race/battle_player.h"

namespace Brimvale {
namespace {

using Item::ItemName;
using Trigger = StuntPointsManager::StuntEventTrigger;

constexpr std::string_view kTriggerNames[] = {"None",
                                              "StartRace",
                                              "EndRace",
                                              "BackFlip",
                                              "BackFlipWithGadget",
                                              "Item",
                                              "Utility",
                                              "RoadItem",
                                              "DriftDuration",
                                              "AfterDriftBoost",
                                              "AirStart",
                                              "AirEnd",
                                              "AirDuration",
                                              "Velocity",
                                              "RamVehicle",
                                              "UpsideDownDuration",
                                              "CarWasReset",
                                              "HitEnemyWithWeapon",
                                              "FinishLine",
                                              "FinishLineWithGadget"};
// Checks the count only. The order must follow the enum too, because a name's position here is
// cast to the trigger.
static_assert(std::size(kTriggerNames) == static_cast<std::size_t>(Trigger::FinishLineWithGadget) + 1);

// In the order of EventConditionField and of the values in EvaluateEventCondition.
constexpr std::string_view kFieldNames[] = {"None", "TriggerCount", "ThresholdValue", "ItemName"};

constexpr ItemName kGadgets[] = {ItemName::BeachBall, ItemName::Boost, ItemName::Confetti,
                                 ItemName::Flail,     ItemName::Ghost, ItemName::Nos};

constexpr std::int64_t kRepeatLimitTicks = kFramesPerSec / 10;
constexpr float kShortestStuntSecs = 0.1f;
constexpr std::int64_t kConditionScale = 1000;  // Conditions compare whole numbers.

/// The enumerator with this name or number, or else the first.
int ParseEnumerator(std::span<const std::string_view> names, std::string_view text) {
    const auto named = std::ranges::find(names, Text::Trim(text));
    if (named != names.end()) return static_cast<int>(named - names.begin());
    // Among the triggers, "13" gives Velocity, while "20", a negative number or an unknown word
    // gives 0, the None trigger, which no report raises.
    const int number = Text::Parse<int>(text).value_or(0);
    return number >= 0 && number < std::ssize(names) ? number : 0;
}

std::int64_t ScaledForCondition(float value) {
    constexpr double kLimit = 1e18;
    const double scaled = static_cast<double>(value) * kConditionScale;
    // Clamped first, because converting a double outside the integer's range is undefined. NaN
    // would pass through the clamp, so it is caught before. Fractions are cut off: 1.2345 becomes
    // 1234.
    return std::isnan(scaled) ? 0 : static_cast<std::int64_t>(std::clamp(scaled, -kLimit, kLimit));
}

}  // namespace

// Records of a race under way stay, so a rule that returns with the same EventId keeps its count
// and its repeat limit.
void StuntPointsManager::LoadFrom(std::span<const StuntEventConfiguration> stuntEvents) {
    eventConfigurations.clear();
    for (const StuntEventConfiguration& source : stuntEvents) {
        EventConfiguration rule{.EventId = source.ShortCode, .Amount = source.Amount, .Reason = source.Reason};
        rule.Condition.Load(source.Condition,
                            [](const std::string& name) { return ParseEnumerator(kFieldNames, name); });
        eventConfigurations[static_cast<Trigger>(ParseEnumerator(kTriggerNames, source.Trigger))].push_back(
            std::move(rule));
    }
}

void StuntPointsManager::StartRace(BattlePlayer& player, bool isLocalPlayer) {
    if (!isLocalPlayer) return;
    PlayerData& data = playerData[&player] = {};
    for (const auto& [trigger, rules] : eventConfigurations) {
        for (const EventConfiguration& rule : rules) data.EventData.try_emplace(rule.EventId);
    }
    // Comes last, since a racer without a record is paid nothing.
    TriggerOneTimeEvent(player, Trigger::StartRace);
}

void StuntPointsManager::EndRace(BattlePlayer& player) {
    // Has to come before Forget, which drops the record that the payment needs.
    TriggerOneTimeEvent(player, Trigger::EndRace);
    Forget(player);
}

void StuntPointsManager::CrossFinishLine(BattlePlayer& player) {
    TriggerOneTimeEvent(player,
                        player.IsSufferingEffects(kGadgets) ? Trigger::FinishLineWithGadget : Trigger::FinishLine,
                        static_cast<float>(player.TimeMS));
}

void StuntPointsManager::UseItem(BattlePlayer& player, ItemName name) {
    PlayerData* data = FindData(player);
    if (!data) return;
    // Set even for ToggleWheelie, which pays nothing here: otherwise ActivateItem would take it
    // for a road item.
    data->IsActivationAnnounced[name] = true;
    if (name != ItemName::ToggleWheelie) TriggerOneTimeEvent(player, Trigger::Item, 0, name);
}

void StuntPointsManager::ActivateUtility(BattlePlayer& player, ItemName name) {
    PlayerData* data = FindData(player);
    if (!data) return;
    data->IsActivationAnnounced[name] = true;
    if (name != ItemName::BackFlip) return;
    TriggerOneTimeEvent(player, player.IsSufferingEffects(kGadgets) ? Trigger::BackFlipWithGadget : Trigger::BackFlip);
}

void StuntPointsManager::ActivateItem(BattlePlayer& player, ItemName name) {
    PlayerData* data = FindData(player);
    // Reading the mark also clears it, so an announcement covers one activation, and the next one
    // without an announcement counts as a road item.
    if (data && !std::exchange(data->IsActivationAnnounced[name], false))
        TriggerOneTimeEvent(player, Trigger::RoadItem, 0, name);
}

void StuntPointsManager::HitEnemyWithWeapon(BattlePlayer& player, const BattlePlayer& /*target*/, ItemName item) {
    TriggerOneTimeEvent(player, Trigger::HitEnemyWithWeapon, 0, item);
}

void StuntPointsManager::UpdateDriftDuration(BattlePlayer& player, float duration) {
    PlayerData* data = FindData(player);
    // Leaving here in mid-air also keeps a drift in the air from arming the after-drift boost.
    if (!data || data->IsMidAir) return;
    TriggerDurationEvent(player, Trigger::DriftDuration, duration);
    // Arms the after-drift boost again. However often the boost is reported, it triggers once
    // until a drift gets past this length.
    if (duration > kShortestStuntSecs) data->AfterDriftBoostApplied = false;
}

void StuntPointsManager::UpdateAfterDriftBoost(BattlePlayer& player) {
    PlayerData* data = FindData(player);
    if (data && !std::exchange(data->AfterDriftBoostApplied, true))
        TriggerOneTimeEvent(player, Trigger::AfterDriftBoost);
}

void StuntPointsManager::StartAirTime(BattlePlayer& player) {
    TriggerOneTimeEvent(player, Trigger::AirStart);
    if (PlayerData* data = FindData(player)) data->IsMidAir = true;
}

void StuntPointsManager::UpdateAirTime(BattlePlayer& player, float duration) {
    TriggerDurationEvent(player, Trigger::AirDuration, duration);
}

void StuntPointsManager::EndAirTime(BattlePlayer& player, float duration) {
    TriggerOneTimeEvent(player, Trigger::AirEnd);
    TriggerDurationEvent(player, Trigger::AirDuration, duration);
    if (PlayerData* data = FindData(player)) data->IsMidAir = false;
}

void StuntPointsManager::UpdateCarUpsideDown(BattlePlayer& player, float duration) {
    TriggerDurationEvent(player, Trigger::UpsideDownDuration, duration);
}

void StuntPointsManager::UpdateVelocity(BattlePlayer& player, float velocity) {
    // This is a one-time event, so while its condition holds, a rule pays again at each report
    // that the repeat limit lets through.
    TriggerOneTimeEvent(player, Trigger::Velocity, velocity);
}

void StuntPointsManager::RamVehicle(BattlePlayer& player) {
    TriggerOneTimeEvent(player, Trigger::RamVehicle);
}

void StuntPointsManager::CarWasReset(BattlePlayer& player) {
    TriggerOneTimeEvent(player, Trigger::CarWasReset);
}

// Null means that the racer earns nothing: it is not local, has not started or has been forgotten.
StuntPointsManager::PlayerData* StuntPointsManager::FindData(const BattlePlayer& player) {
    const auto found = playerData.find(&player);
    return found == playerData.end() ? nullptr : &found->second;
}

void StuntPointsManager::TriggerOneTimeEvent(BattlePlayer& player, Trigger trigger, float thresholdValue,
                                             ItemName item) {
    PlayerData* racerData = FindData(player);
    if (!racerData || !eventConfigurations.contains(trigger)) return;
    for (const EventConfiguration& rule : eventConfigurations.at(trigger)) {
        PlayerEventData& data = racerData->EventData[rule.EventId];
        // The condition goes first: TryPassRepeatLimit uses up the turn when it passes, and a rule
        // whose condition fails must not lose it.
        if (!EvaluateEventCondition(data, rule.Condition, thresholdValue, item) || !TryPassRepeatLimit(data)) continue;
        player.AddStuntPoints(rule.Amount, rule.Reason);
        // Raised after the payment, so a condition sees how often the rule has paid before, which
        // is 0 the first time.
        ++data.ApplyCount;
    }
}

void StuntPointsManager::TriggerDurationEvent(BattlePlayer& player, Trigger trigger, float duration) {
    PlayerData* racerData = FindData(player);
    if (!racerData || !eventConfigurations.contains(trigger)) return;
    for (const EventConfiguration& rule : eventConfigurations.at(trigger)) {
        PlayerEventData& data = racerData->EventData[rule.EventId];
        // A new stunt must be noticed whatever the condition says, and also when its first moments went unreported
        // (a drift begun in the air). Otherwise it would be paid the difference to the last one, which can be negative.
        if (duration < kShortestStuntSecs || duration < data.LastDuration) data.LastDuration = 0;
        if (duration < kShortestStuntSecs) continue;
        if (!EvaluateEventCondition(data, rule.Condition, duration, ItemName::None) || !TryPassRepeatLimit(data))
            continue;
        // With 100 points per second, 0.5 s already paid and the stunt now at 0.62 s, this is 12.
        // A new stunt has a LastDuration of 0, so its first payment includes the opening tenth of
        // a second.
        const float points = (duration - data.LastDuration) * static_cast<float>(rule.Amount);
        player.AddStuntPoints(Math::Util::TruncateToInt(points + 0.5f), rule.Reason);
        // Moves on only with a payment. Time held back by the condition or the repeat limit is
        // paid with the next one in the same stunt.
        data.LastDuration = duration;
    }
}

// The item is compared by its enum number, unscaled. After two payments and at 1.5 s, the count
// reads 2000 and the threshold 1500.
bool StuntPointsManager::EvaluateEventCondition(const PlayerEventData& data, const Utils::ConditionLogic& condition,
                                                float thresholdValue, ItemName item) {
    // Indexed by EventConditionField.
    const std::int64_t fields[] = {0, data.ApplyCount * kConditionScale, ScaledForCondition(thresholdValue),
                                   static_cast<std::int64_t>(item)};
    static_assert(std::size(fields) == std::size(kFieldNames));
    return condition.Evaluate([&fields](std::int32_t field) { return fields[field]; });
}

bool StuntPointsManager::TryPassRepeatLimit(PlayerEventData& data) const {
    if (ticks < data.NextApplyTick) return false;
    // A new entry has a NextApplyTick of 0 and so passes at once, although the ticks run on from
    // race to race.
    data.NextApplyTick = ticks + kRepeatLimitTicks;
    return true;
}

}  // namespace Brimvale
