#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/action_queue.h"
#include "engine/base/future.h"
#include "services/analytics/error_analytics.h"
#include "services/analytics/social_manager.h"
#include "track/track_type.h"

namespace Sdk {
struct AnalyticsKits;
}

namespace Brimvale {

class VirtualGoods;
struct BattleResult;
struct BattleReward;
struct VirtualGood;

/// All the analytics, social and attribution traffic that goes with the backend's requests.
class BackendAnalytics {
public:
    BackendAnalytics(ILogger& logger, Sdk::AnalyticsKits& kits);

    /// The first step of every sign-in; false when event analytics is unavailable.
    Engine::Future<bool> Initialize();
    void Update();
    void OnApplicationPaused(bool pauseStatus);

    void SendAnalyticsLogin(bool succeeded);
    void ReportBattleStart(bool succeeded, const std::string& trackID, TrackType trackType, const VirtualGoods& cost);
    void ReportBattleResult(bool succeeded, const BattleResult& result, const BattleReward& reward);
    void ReportPurchase(bool succeeded, const VirtualGood& good, int64_t quantity, const std::string& currency,
                        int64_t consumed);
    void ReportPlayerDeleted(bool succeeded);

    /// A race is won by coming first, a challenge by earning its bonus.
    static bool CalculateTrackWon(bool completedRace, TrackType trackType, int placement,
                                  const VirtualGoods& bonusGoods);

    ErrorAnalytics Errors;

private:
    void InitializeTracking();
    void InitializeAttribution();
    void AttemptLogAttributionLogin();

    ILogger& logger;
    Sdk::AnalyticsKits& kits;
    SocialManager socialManager;
    Engine::ActionQueue taskDelegates;
    bool analyticsInited = false;
    bool attributionInited = false;
    std::optional<int64_t> hideTime;                ///< Local milliseconds of the last move to the background.
    std::optional<int64_t> attributionLoginSentAt;  ///< Local milliseconds.
};

}  // namespace Brimvale
