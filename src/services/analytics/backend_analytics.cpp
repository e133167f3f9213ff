/*
 * Spreads each game event over the event, progression and social kits, while attribution hears
 * only of logins. Construction starts attribution and social; the progression kit starts with the
 * first call of Initialize, which also checks that the event kit is usable. Postponed work waits
 * in taskDelegates until Update, which also drives the social manager and the error reports, so
 * Update has to be called regularly.
 */
#include "services/analytics/backend_analytics.h"

#include <algorithm>

#include "core/logging/logger.h"
#include "core/util/format.h"
#include "engine/base/clock.h"
#include "race/battle_result.h"
#include "sdk/analytics/analytics_kits.h"
#include "services/account/virtual_good.h"
#include "services/backend/backend_responses.h"
#include "services/wire/requests.h"

namespace Brimvale {
namespace {

using Flow = Sdk::ProgressionAnalytics::Flow;
using Sdk::EventAnalytics;

/// A return to the game counts as a new engagement only after this long.
constexpr int64_t kReengagementPauseMs = int64_t{6} * 60 * 1000;

// Sends the flag as the integer 1 or 0.
Sdk::EventParameters::value_type Success(bool succeeded) {
    return {EventAnalytics::kParameterSuccess, int64_t{succeeded}};
}

// With the prefix "cost_", an entry of 50 CASH becomes the parameter cost_CASH with the value 50.
void AppendAmounts(Sdk::EventParameters& parameters, const std::string& prefix, const VirtualGoods& goods) {
    for (const auto& [code, amount] : goods) parameters.emplace_back(prefix + code, amount);
}

// Sends one resource event per code: Sink for what a race costs, Source for what it pays out.
void ReportRaceGoods(Sdk::AnalyticsKits& kits, Flow flow, const VirtualGoods& goods, const std::string& trackID) {
    for (const auto& [code, amount] : goods) kits.Progression.NewResourceEvent(flow, code, amount, "Race", trackID);
}

}  // namespace

// The logger and the kits are kept by reference, so both must outlive this object.
BackendAnalytics::BackendAnalytics(ILogger& logger, Sdk::AnalyticsKits& kits)
    : Errors(kits.Progression), logger(logger), kits(kits), socialManager(logger, kits.Social) {
    InitializeTracking();
}

void BackendAnalytics::InitializeTracking() {
    InitializeAttribution();
    socialManager.Initialize().Then([this](const Engine::Future<bool>& initialized) {
        // Attribution has already started by the time this runs from Update, so the second pass
        // only clears the time of the last login, and that login no longer holds back the next.
        if (initialized.Value()) taskDelegates.Enqueue([this] { InitializeAttribution(); });
    });
}

// Starts the kit once, but forgets the last login time on every call.
void BackendAnalytics::InitializeAttribution() {
    if (!attributionInited) {
        logger.LogInfo("Initializing AppsFlyer...");
        kits.Attribution.Start(kits.AttributionSettings, /*collectDeviceImei=*/false, "AppsFlyerTrackerCallbacks");
        attributionInited = true;
    }
    attributionLoginSentAt.reset();
}

// Sends a login unless the game went to the background, or a login was sent, less than 6 minutes
// ago. Coming back after 2 minutes sends nothing; after 10 minutes it sends one. A time that was
// never set holds nothing back. hideTime is not cleared on return, so a sign-in soon after a short
// break is held back too.
void BackendAnalytics::AttemptLogAttributionLogin() {
    const int64_t now = Engine::Clock().LocalMs();
    const auto isRecent = [now](std::optional<int64_t> moment) {
        return moment && now - *moment < kReengagementPauseMs;
    };
    if (isRecent(hideTime) || isRecent(attributionLoginSentAt)) return;
    logger.LogInfo("Sending af_login to AppsFlyer.");
    kits.Attribution.TrackEvent("af_login", {});
    attributionLoginSentAt = now;
}

Engine::Future<bool> BackendAnalytics::Initialize() {
    // The exchange lets only the first call start the progression kit, while the dependency check
    // below runs on every call.
    if (!std::exchange(analyticsInited, true)) kits.Progression.Initialize();
    return kits.Events.CheckAndFixDependencies().Then([this](const Engine::Future<std::string>& status) {
        if (status.Value() == EventAnalytics::kAvailable) return true;
        logger.LogError(Format("Could not resolve all Firebase dependencies: {0}", status.Value()));
        return false;
    });
}

void BackendAnalytics::Update() {
    socialManager.Update();
    taskDelegates.Drain();
    Errors.Update();
}

void BackendAnalytics::OnApplicationPaused(bool pauseStatus) {
    socialManager.OnApplicationPaused(pauseStatus);
    if (pauseStatus) {
        // Must be stored on the way out, as the return measures the length of the break from it.
        hideTime = Engine::Clock().LocalMs();
    } else {
        AttemptLogAttributionLogin();
    }
}

void BackendAnalytics::SendAnalyticsLogin(bool succeeded) {
    // Queued, so the attribution login is attempted from Update rather than inside this call, and
    // after a failed sign-in as well.
    taskDelegates.Enqueue([this] { AttemptLogAttributionLogin(); });
    socialManager.LogPlayerLoginEvent(succeeded);
    kits.Events.LogEvent(EventAnalytics::kEventLogin, {Success(succeeded)});
    kits.Progression.NewDesignEvent("login");
}

void BackendAnalytics::ReportBattleStart(bool succeeded, const std::string& trackID, TrackType trackType,
                                         const VirtualGoods& cost) {
    // A failed start reaches the event kit alone, with a success of 0; no cost is booked as spent.
    if (succeeded) {
        kits.Progression.NewDesignEvent("race_start");
        ReportRaceGoods(kits, Flow::Sink, cost, trackID);
        socialManager.LogBattleStartEvent(trackType != TrackType::Normal, trackID);
    }
    Sdk::EventParameters parameters = {{"trackId", trackID}};
    AppendAmounts(parameters, "cost_", cost);
    parameters.push_back(Success(succeeded));
    kits.Events.LogEvent("race_start", std::move(parameters));
}

void BackendAnalytics::ReportBattleResult(bool succeeded, const BattleResult& result, const BattleReward& reward) {
    Sdk::EventParameters parameters = {Success(succeeded),
                                       {"trackId", result.TrackID},
                                       {"carId", result.CarShortCode},
                                       {"carLevel", result.CarLevel},
                                       {"placement", result.Placement},
                                       {"timeMs", result.TimeMS},
                                       {"roadDistance", Wire::ToMillimetres(result.RoadDistance)},
                                       {"airRoadDistance", Wire::ToMillimetres(result.AirRoadDistance)},
                                       {"tokenCount", Wire::TokenCount(result)}};
    // Rewards are booked and added to the parameters only on success, and this has to come before
    // the parameters are moved into the event below.
    if (succeeded) {
        kits.Progression.NewDesignEvent("race_end");
        ReportRaceGoods(kits, Flow::Source, reward.RewardGoods, result.TrackID);
        // Reward and bonus are booked separately, so a code found in both gives two resource
        // events.
        ReportRaceGoods(kits, Flow::Source, reward.BonusGoods, result.TrackID);
        AppendAmounts(parameters, "reward_", reward.RewardGoods);
        AppendAmounts(parameters, "bonusReward_", reward.BonusGoods);
    }
    kits.Events.LogEvent("race_end", std::move(parameters));
    const bool won =
        CalculateTrackWon(result.CompletedRace != 0, result.TrackType, result.Placement, reward.BonusGoods);
    socialManager.LogBattleEndEvent(won, result.TrackType != TrackType::Normal, result.TrackID);
}

void BackendAnalytics::ReportPurchase(bool succeeded, const VirtualGood& good, int64_t quantity,
                                      const std::string& currency, int64_t consumed) {
    // Only a completed purchase is booked as spending; the event and social kits also hear of
    // failed ones, with the flag to tell them apart.
    if (succeeded) kits.Progression.NewResourceEvent(Flow::Sink, currency, consumed, "VirtualGoods", good.shortCode);
    // Has the same form as the cost keys of a race start, such as cost_GEMS.
    const std::string costKey = "cost_" + currency;
    kits.Events.LogEvent("virtual_good_buy", {{EventAnalytics::kParameterItemId, good.shortCode},
                                              {EventAnalytics::kParameterQuantity, quantity},
                                              Success(succeeded),
                                              {costKey, consumed}});
    socialManager.LogVirtualGoodPurchaseEvent(succeeded, good.shortCode, quantity, good.tags, {{costKey, consumed}});
}

void BackendAnalytics::ReportPlayerDeleted(bool succeeded) {
    kits.Progression.NewDesignEvent("player_delete");
    kits.Events.LogEvent("player_delete", {Success(succeeded)});
    socialManager.LogPlayerDeletedEvent(succeeded);
}

// Placement counts from 0, so 0 is first place. On other track types it is ignored, and a single
// bonus good of at least 1 wins; an empty bonus, or one holding only zero amounts, does not. An
// unfinished race is never won.
bool BackendAnalytics::CalculateTrackWon(bool completedRace, TrackType trackType, int placement,
                                         const VirtualGoods& bonusGoods) {
    if (!completedRace) return false;
    if (trackType == TrackType::Normal) return placement == 0;
    return std::ranges::any_of(bonusGoods, [](const VirtualGoods::Entry& good) { return good.second >= 1; });
}

}  // namespace Brimvale
