#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/future.h"
#include "services/account/virtual_good.h"
#include "services/backend/backend_responses.h"
#include "track/track_type.h"

namespace Sdk {
struct StoreProduct;
}

namespace Brimvale {

struct BattleResult;
struct GlobalGameConstants;
struct Leaderboard;
struct PlayerAccountDetails;
struct TrackMetaData;

/// The only seam between the game and its online service. Futures complete on the main thread, inside Update.
///
/// Nothing is retried, and a time-out is a failure like any other. Each operation has its own form of failure, on which
/// its callers depend: the menus offer a retry after a cancellation, and return to the login after a fault. Operations
/// that give a flag fail as false unless they say otherwise. A fault is a BackendError, which tells a refusal of the
/// server, with its sentence, from a lost connection and a certificate that is not trusted.
class IBackend {
public:
    virtual ~IBackend() = default;

    /// The user ID stored at the last sign-in.
    virtual std::optional<std::string> UserId() const = 0;
    virtual void OnApplicationPaused(bool pauseStatus) = 0;

    /// Gives null when the answer carries no constants. Fails with a fault.
    virtual Engine::Future<std::shared_ptr<const GlobalGameConstants>> Login(
        const std::optional<std::string>& playerName) = 0;

    /// Also renews the clock offset. Fails with a fault.
    virtual Engine::Future<std::shared_ptr<PlayerAccountDetails>> GetPlayerAccountDetails() = 0;

    /// In display order. Fails with a fault.
    virtual Engine::Future<std::vector<TrackMetaData>> GetTracksList() = 0;

    /// Fails with a fault.
    virtual Engine::Future<VirtualGoodList> GetVirtualGoodsList() = 0;

    /// Fails as null.
    virtual Engine::Future<std::shared_ptr<const Leaderboard>> GetGlobalPlayerLeaderboard() = 0;

    /// Fails with a fault when the server refuses, and as false when it could not be asked.
    virtual Engine::Future<bool> BuyVirtualGood(const VirtualGood& virtualGood, int64_t quantity) = 0;

    /// Fails as cancelled where a retry can help, and with a fault otherwise, as on a refusal.
    virtual Engine::Future<std::shared_ptr<StartBattleResponse>> StartBattle(const std::string& trackID,
                                                                             TrackType trackType,
                                                                             const std::string& vehicleShortCode,
                                                                             int carLevel,
                                                                             const VirtualGoods& cost) = 0;

    /// Sends the result and then its ghost. Fails as cancelled where a retry can help, and with a fault otherwise.
    virtual Engine::Future<std::shared_ptr<BattleResultResponse>> SendBattleResult(const BattleResult& result) = 0;

    /// `action` is 1 when the task's condition is met and 0 when its imperative failed. Fails with a fault.
    virtual Engine::Future<RewardCardTaskCompletion> RewardCardTaskCompleted(const std::string& rcShortCode,
                                                                             int taskIndex, int action) = 0;

    /// The goods granted, or none when there was nothing to collect. Fails with a fault.
    virtual Engine::Future<std::optional<VirtualGoods>> RewardCardCollectReward(const std::string& rcShortCode,
                                                                                int taskIndex) = 0;

    virtual Engine::Future<bool> StartUnlockingTimedRewardChest(int slot) = 0;
    virtual Engine::Future<bool> OpenTimedRewardChest(int slot) = 0;
    virtual Engine::Future<bool> AcknowledgeSeenLastOpenedRewardChestItems() = 0;

    /// Removes the stored user ID even when it fails.
    virtual Engine::Future<bool> DeletePlayer() = 0;

    virtual Engine::Future<bool> SendRacingRewardOfferAccepted() = 0;

    /// Delivers the answers that have arrived. Called once a frame.
    virtual void Update() = 0;

    /// Server time minus local UTC time, in the ticks of BackendTime. Safe to read from any thread.
    virtual int64_t BackendTimeOffsetTicks() const = 0;

    /// Sends no more of the log than this many UTF-16 code units, and says at its end that the rest was cut.
    static constexpr std::size_t kMostErrorLogUnits = 51200;
    /// As many bytes of UTF-8 as that many units can take, and a character more to tell that there was more.
    static constexpr std::size_t kMostErrorLogBytes = 3 * kMostErrorLogUnits + 4;

    virtual Engine::Future<bool> SendErrors(const std::string& errorLog) = 0;

    /// Has the server check the product's receipt and grant its goods. Fails with a fault.
    virtual Engine::Future<bool> IAPVirtualGoodPurchaseValidation(const Sdk::StoreProduct& product) = 0;
};

}  // namespace Brimvale
