#pragma once

#include <atomic>

#include "engine/base/action_queue.h"
#include "engine/base/json_fwd.h"
#include "services/analytics/backend_analytics.h"
#include "services/backend/backend.h"

namespace Sdk {
class BackendAnswer;
class BackendConnection;
struct BackendRequest;
}  // namespace Sdk

namespace Brimvale {

/// The game's client of the backend: one request for each operation, and the analytics that go with it.
class ServiceBackend final : public IBackend {
public:
    static constexpr int ResponseTimeoutMS = 3000;
    static constexpr int BeginBattleResponseTimeoutMS = 5000;
    static constexpr int LongResponseTimeoutMS = 10000;

    /// Stored settings. The device ID is the account's only credential: it is never logged and never removed.
    static constexpr const char* kDeviceIdKey = "GameSparksDeviceId";
    static constexpr const char* kUserIdKey = "GameSparksUserId";
    /// The served backend that the stored user ID belongs to; absent or empty for the embedded one.
    static constexpr const char* kServerKey = "Server";

    /// The connection and the kits must outlive the client.
    ServiceBackend(ILogger& logger, Sdk::BackendConnection& connection, Sdk::AnalyticsKits& kits);
    ~ServiceBackend() override;

    std::optional<std::string> UserId() const override;
    void OnApplicationPaused(bool pauseStatus) override;
    Engine::Future<std::shared_ptr<const GlobalGameConstants>> Login(
        const std::optional<std::string>& playerName) override;
    Engine::Future<std::shared_ptr<PlayerAccountDetails>> GetPlayerAccountDetails() override;
    Engine::Future<std::vector<TrackMetaData>> GetTracksList() override;
    Engine::Future<VirtualGoodList> GetVirtualGoodsList() override;
    Engine::Future<std::shared_ptr<const Leaderboard>> GetGlobalPlayerLeaderboard() override;
    Engine::Future<bool> BuyVirtualGood(const VirtualGood& virtualGood, int64_t quantity) override;
    Engine::Future<std::shared_ptr<StartBattleResponse>> StartBattle(const std::string& trackID, TrackType trackType,
                                                                     const std::string& vehicleShortCode, int carLevel,
                                                                     const VirtualGoods& cost) override;
    Engine::Future<std::shared_ptr<BattleResultResponse>> SendBattleResult(const BattleResult& result) override;
    Engine::Future<RewardCardTaskCompletion> RewardCardTaskCompleted(const std::string& rcShortCode, int taskIndex,
                                                                     int action) override;
    Engine::Future<std::optional<VirtualGoods>> RewardCardCollectReward(const std::string& rcShortCode,
                                                                        int taskIndex) override;
    Engine::Future<bool> StartUnlockingTimedRewardChest(int slot) override;
    Engine::Future<bool> OpenTimedRewardChest(int slot) override;
    Engine::Future<bool> AcknowledgeSeenLastOpenedRewardChestItems() override;
    Engine::Future<bool> DeletePlayer() override;
    Engine::Future<bool> SendRacingRewardOfferAccepted() override;
    void Update() override;
    int64_t BackendTimeOffsetTicks() const override;
    Engine::Future<bool> SendErrors(const std::string& errorLog) override;
    Engine::Future<bool> IAPVirtualGoodPurchaseValidation(const Sdk::StoreProduct& product) override;

private:
    using LoginPromise = Engine::Promise<std::shared_ptr<const GlobalGameConstants>>;

    /// Sends a request. Its future takes what `read(answer)` returns or throws.
    template <typename Reader>
    auto Send(Sdk::BackendRequest request, Reader read);

    /// Sends an event whose answer only says whether it worked.
    Engine::Future<bool> SendEvent(const char* key, Engine::Json data);

    void Authenticate(const std::optional<std::string>& playerName, const LoginPromise& promise);
    void SetTimeOffset(int64_t backendTimestamp);

    /// Logs the first text as an error and throws the second.
    /// Logs a refusal as a warning and anything else as an error, and throws the answer's BackendError: with the
    /// server's sentence for a refusal, and with `fault` otherwise.
    [[noreturn]] void Fail(const Sdk::BackendAnswer& answer, const std::string& logged, const std::string& fault);
    /// For the requests whose callers offer a retry after a cancellation: throws a cancellation where a retry can
    /// help, and the BackendError where it cannot.
    [[noreturn]] void FailRetryable(const Sdk::BackendAnswer& answer, const std::string& logged);

    ILogger& logger;
    Sdk::BackendConnection& connection;
    BackendAnalytics analytics;
    Engine::ActionQueue taskDelegates;
    static constexpr int64_t kNoTimeOffset = INT64_MIN;
    /// From the steady clock, which the date set on the device does not move; none until the first account answer.
    std::atomic<int64_t> steadyTimeOffsetTicks = kNoTimeOffset;
};

}  // namespace Brimvale
