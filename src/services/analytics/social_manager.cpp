/*
 * Reports logins, deletions, races and purchases to the social kit as app events, and brings the
 * kit up first. Initialize starts the kit or finds it running, and in both cases leaves the last
 * step in queuedActions, so that FinishInitializing runs inside Update and the returned future
 * completes there. The initializing flag, shared with OnApplicationPaused, keeps a resume during
 * start-up from activating the app a second time. The Log methods choose an event name from their
 * arguments and call the kit directly, without the queue.
 */
#include "services/analytics/social_manager.h"

#include "core/logging/logger.h"
#include "core/util/collection_extensions.h"
#include "sdk/analytics/analytics_kits.h"

namespace Brimvale {
namespace {

namespace EventName {
constexpr const char* PlayerLogin = "PlayerLoginEvent";
constexpr const char* PlayerDeleted = "PlayerDeletedEvent";
constexpr const char* RaceStart = "RaceStartEvent";
constexpr const char* RaceWin = "RaceWinEvent";
constexpr const char* RaceLoss = "RaceLossEvent";
constexpr const char* ChallengeStart = "ChallengeStartEvent";
constexpr const char* ChallengeWin = "ChallengeWinEvent";
constexpr const char* ChallengeLoss = "ChallengeLossEvent";
constexpr const char* VirtualGoodPurchase = "VirtualGoodPurchaseEvent";
constexpr const char* TrackUnlocked = "TrackUnlockedEvent";
constexpr const char* ChallengeUnlocked = "ChallengeUnlockedEvent";
constexpr const char* VehicleUnlocked = "VehicleUnlockedEvent";
}  // namespace EventName

namespace ParamName {
constexpr const char* Success = Sdk::SocialKit::kParameterSuccess;
constexpr const char* TrackShortCode = "trackId";
constexpr const char* VirtualGoodShortCode = "virtualGoodShortCode";
constexpr const char* Quantity = "quantity";
}  // namespace ParamName

constexpr const char* TrackTag = "TRACK";
constexpr const char* ChallengeTag = "CHALLENGE";
constexpr const char* VehicleTag = "VEHICLE";

// Gives one unlock event, or null when no tag matches. The order decides when several match: a
// good tagged TRACK and CHALLENGE gives ChallengeUnlockedEvent, because the challenge is tested
// first.
const char* UnlockEventFor(const std::vector<std::string>& tags) {
    if (CollectionExtensions::Contains(tags, ChallengeTag)) return EventName::ChallengeUnlocked;
    if (CollectionExtensions::Contains(tags, TrackTag)) return EventName::TrackUnlocked;
    if (CollectionExtensions::Contains(tags, VehicleTag)) return EventName::VehicleUnlocked;
    return nullptr;
}

}  // namespace

Engine::Future<bool> SocialManager::Initialize() {
    const Engine::Promise<bool> promise;
    const bool wasInitialized = kit.IsInitialized();
    // The state from before Init is captured, because after a successful Init the kit reads as
    // initialised in both cases and the difference would be lost.
    const auto onComplete = [this, promise, wasInitialized] {
        queuedActions.Enqueue(
            [this, promise, wasInitialized] { promise.SetValue(FinishInitializing(wasInitialized)); });
    };
    if (wasInitialized) {
        onComplete();
    } else {
        // Set before Init, so that it already holds if the callback runs during the call.
        initializing = true;
        kit.Init(onComplete);
    }
    return promise.GetFuture();
}

bool SocialManager::FinishInitializing(bool wasInitialized) {
    // Cleared on failure too, since start-up is over either way.
    initializing = false;
    if (!kit.IsInitialized()) {
        logger.LogError("Failed to initialize Facebook SDK!");
        return false;
    }
    logger.LogInfo("Successfully initialized Facebook SDK with App ID " + kit.AppId() + "!");
    kit.AdvertiserIdCollectionEnabled = true;
    kit.AutoLogAppEventsEnabled = true;
    if (!wasInitialized) kit.ActivateApp();
    return true;
}

void SocialManager::OnApplicationPaused(bool pauseStatus) {
    // If the app resumes after Init has succeeded but before the queued action has run,
    // FinishInitializing makes the one activation.
    if (!pauseStatus && kit.IsInitialized() && !initializing) kit.ActivateApp();
}

void SocialManager::LogPlayerLoginEvent(bool success) {
    kit.LogAppEvent(EventName::PlayerLogin, {{ParamName::Success, success}});
}

void SocialManager::LogPlayerDeletedEvent(bool success) {
    kit.LogAppEvent(EventName::PlayerDeleted, {{ParamName::Success, success}});
}

void SocialManager::LogBattleStartEvent(bool isChallengeTrack, const std::string& trackShortCode) {
    kit.LogAppEvent(isChallengeTrack ? EventName::ChallengeStart : EventName::RaceStart,
                    {{ParamName::TrackShortCode, trackShortCode}});
}

void SocialManager::LogBattleEndEvent(bool won, bool isChallengeTrack, const std::string& trackShortCode) {
    const char* win = isChallengeTrack ? EventName::ChallengeWin : EventName::RaceWin;
    const char* loss = isChallengeTrack ? EventName::ChallengeLoss : EventName::RaceLoss;
    // A lost challenge, with won false and isChallengeTrack true, gives ChallengeLossEvent.
    kit.LogAppEvent(won ? win : loss, {{ParamName::TrackShortCode, trackShortCode}});
}

void SocialManager::LogVirtualGoodPurchaseEvent(
    bool success, const std::string& virtualGoodShortCode, int64_t quantity, const std::vector<std::string>& tags,
    const std::vector<std::pair<std::string, int64_t>>& consumedCurrencies) {
    Sdk::EventParameters parameters = {{ParamName::Success, success},
                                       {ParamName::VirtualGoodShortCode, virtualGoodShortCode},
                                       {ParamName::Quantity, quantity}};
    // Each currency spent becomes a parameter of its own, so a pair of "GOLD" and 50 is sent as
    // GOLD with the value 50.
    parameters.insert(parameters.end(), consumedCurrencies.begin(), consumedCurrencies.end());
    kit.LogAppEvent(EventName::VirtualGoodPurchase, std::move(parameters));

    // The purchase event above also goes out for a failed purchase; the unlock event needs both
    // success and a matching tag.
    if (const char* unlocked = UnlockEventFor(tags); success && unlocked) {
        kit.LogAppEvent(unlocked, {{ParamName::VirtualGoodShortCode, virtualGoodShortCode}});
    }
}

}  // namespace Brimvale
