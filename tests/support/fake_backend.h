#pragma once

#include <deque>
#include <functional>
#include <map>

#include "core/global_game_constants.h"
#include "race/battle_result.h"
#include "race/ghost/battle_record.h"
#include "services/account/player_account_details.h"
#include "services/backend/backend.h"
#include "services/backend/backend_error.h"
#include "track/track_meta_data.h"

namespace Brimvale {

/// A backend that answers from its public fields, at the next Update, and fails when a test tells it to.
class FakeBackend final : public IBackend {
public:
    // A refusal answers false, null or empty; a turn-down fails with the server's own sentence.
    enum class Outcome { Success, Refusal, Fault, Cancellation, TurnDown };
    static constexpr const char* kTurnDownCode = "NOT_NOW";
    static constexpr const char* kTurnDownSentence = "The server will not do that now.";

    /// Settles the next request that the operation of this name makes. Repeated calls affect successive requests.
    void Script(const std::string& operation, Outcome outcome) { scripted[operation].push_back(outcome); }

    std::optional<std::string> StoredUserId = "user";
    GlobalGameConstants Constants;
    PlayerAccountDetails Account;
    std::vector<TrackMetaData> Tracks;
    std::vector<BattleRecord> Ghosts;
    std::string SubTrack = "NONE";
    BattleResultResponse ResultAnswer;

    bool Silent = false;                  ///< Answers are held back while this is set.
    std::map<std::string, int> Requests;  ///< Counted by operation.
    std::vector<BattleResult> Results;
    std::vector<VirtualGood> Bought;  ///< As the requests named them.
    std::string SentErrors;

    std::optional<std::string> UserId() const override { return StoredUserId; }
    void OnApplicationPaused(bool /*pauseStatus*/) override {}
    int64_t BackendTimeOffsetTicks() const override { return 0; }

    void Update() override {
        if (Silent) return;
        for (const auto& answer : std::exchange(pending, {})) answer();
    }

    Engine::Future<std::shared_ptr<const GlobalGameConstants>> Login(
        const std::optional<std::string>& playerName) override {
        if (playerName) Account.displayName = *playerName;
        return Answer(__func__, std::make_shared<const GlobalGameConstants>(Constants));
    }
    Engine::Future<std::shared_ptr<PlayerAccountDetails>> GetPlayerAccountDetails() override {
        return Answer(__func__, std::make_shared<PlayerAccountDetails>(Account));
    }
    Engine::Future<std::shared_ptr<StartBattleResponse>> StartBattle(const std::string&, TrackType, const std::string&,
                                                                     int, const VirtualGoods&) override {
        auto answer = std::make_shared<StartBattleResponse>(SubTrack);
        for (const BattleRecord& ghost : Ghosts) answer->BattleRecords.push_back(std::make_shared<BattleRecord>(ghost));
        return Answer(__func__, answer);
    }
    Engine::Future<std::shared_ptr<BattleResultResponse>> SendBattleResult(const BattleResult& result) override {
        Results.push_back(result);
        return Answer(__func__, std::make_shared<BattleResultResponse>(ResultAnswer));
    }
    Engine::Future<bool> SendErrors(const std::string& errorLog) override {
        SentErrors = errorLog;
        return Answer(__func__, true);
    }
    Engine::Future<bool> DeletePlayer() override {
        StoredUserId.reset();
        return Answer(__func__, true);
    }
    Engine::Future<std::vector<TrackMetaData>> GetTracksList() override { return Answer(__func__, Tracks); }
    Engine::Future<VirtualGoodList> GetVirtualGoodsList() override { return Answer(__func__, VirtualGoodList{}); }
    Engine::Future<std::shared_ptr<const Leaderboard>> GetGlobalPlayerLeaderboard() override {
        return Answer(__func__, std::shared_ptr<const Leaderboard>());
    }
    Engine::Future<bool> BuyVirtualGood(const VirtualGood& good, int64_t) override {
        Bought.push_back(good);
        return Answer(__func__, true);
    }
    Engine::Future<RewardCardTaskCompletion> RewardCardTaskCompleted(const std::string&, int, int) override {
        return Answer(__func__, RewardCardTaskCompletion{});
    }
    Engine::Future<std::optional<VirtualGoods>> RewardCardCollectReward(const std::string&, int) override {
        return Answer(__func__, std::optional(VirtualGoods()));
    }
    Engine::Future<bool> StartUnlockingTimedRewardChest(int) override { return Answer(__func__, true); }
    Engine::Future<bool> OpenTimedRewardChest(int) override { return Answer(__func__, true); }
    Engine::Future<bool> AcknowledgeSeenLastOpenedRewardChestItems() override { return Answer(__func__, true); }
    Engine::Future<bool> SendRacingRewardOfferAccepted() override { return Answer(__func__, true); }
    Engine::Future<bool> IAPVirtualGoodPurchaseValidation(const Sdk::StoreProduct&) override {
        return Answer(__func__, true);
    }

private:
    template <typename T>
    Engine::Future<T> Answer(const std::string& operation, T value) {
        ++Requests[operation];
        std::deque<Outcome>& script = scripted[operation];
        const Outcome outcome = script.empty() ? Outcome::Success : script.front();
        if (!script.empty()) script.pop_front();

        const Engine::Promise<T> promise;
        pending.push_back([=] {
            if (outcome == Outcome::Fault) promise.SetError(operation + " failed.");
            if (outcome == Outcome::Cancellation) promise.Cancel();
            if (outcome == Outcome::TurnDown)
                promise.SetError(std::make_exception_ptr(
                    BackendError(BackendError::Kind::Refused, kTurnDownCode, kTurnDownSentence)));
            promise.SetValue(outcome == Outcome::Success ? value : T{});
        });
        return promise.GetFuture();
    }

    std::map<std::string, std::deque<Outcome>> scripted;
    std::vector<std::function<void()>> pending;
};

}  // namespace Brimvale
