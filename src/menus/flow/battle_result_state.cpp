/*
 * Reports the finished race to the backend, fetches the account anew and then fills in the rewards
 * and ranks. OnEnter and Retry both go through SendBattleResult, whose answer leads to a timeout,
 * a refusal, the general error handling or FetchAccountAndShow. IsResultLoading is set with each
 * send and cleared only by Show, so it stays set when any step fails.
 */
#include "menus/flow/battle_result_state.h"

#include "core/game.h"
#include "menus/flow/main_menu_state.h"
#include "services/backend/backend.h"

namespace Brimvale {
namespace {

// Retry counts before it compares, so calls 1 to 4 send and the fifth stops at 5 > 4. With the
// first report, one visit sends at most five.
constexpr int kMostResends = 4;

}  // namespace

void BattleResultState::OnEnter() {
    BattleResultStateEntered();
    ForgetRetries();
    SendBattleResult();
}

void BattleResultState::Retry() {
    Retrying = true;
    if (++resendCount > kMostResends) return Game.HandleBackendError("Too many retries on SendBattleResult");
    SendBattleResult();
}

void BattleResultState::QuitAction() {
    ForgetRetries();
    Game.ReturnToMainMenuFromBattle(true);
}

const BattleResult& BattleResultState::Result() const {
    return Game.BattleResult;
}

const TrackMetaData& BattleResultState::TrackMetaData() const {
    return Game.TrackMetaData;
}

void BattleResultState::ForgetRetries() {
    resendCount = 0;
    Retrying = false;
    Refusal.reset();
}

void BattleResultState::SendBattleResult() {
    Timeouted = false;
    Refusal.reset();
    IsResultLoading = true;
    // A copy, because Result() gives read-only access to the game's own record and the track type
    // is replaced below.
    BattleResult report = Result();
    report.TrackType = TrackMetaData().Type;  // The backend scores by its own idea of the track.
    Game.MainThread.Then(Game.Backend.SendBattleResult(report), [this](const auto& sent) {
        Retrying = false;
        if (sent.IsCancelled()) {
            Timeouted = true;
        } else if (const BackendError* refusal = AsBackendError(sent.Error()); refusal && !refusal->RetryCanHelp()) {
            // Tested ahead of IsFaulted, which would otherwise send a final refusal to
            // HandleBackendError too. Backend errors that a retry can help do take that way.
            Refusal = *refusal;
        } else if (sent.IsFaulted()) {
            Game.HandleBackendError(sent.Error());
        } else {
            FetchAccountAndShow(sent.Value());
        }
    });
}

void BattleResultState::FetchAccountAndShow(const std::shared_ptr<BattleResultResponse>& answer) {
    // Capturing the shared pointer keeps the answer alive until the fetch is done. Nothing is
    // shown before the account is up to date.
    Game.MainThread.Then(Game.UpdatePlayerAccountDetails(false), [this, answer](const auto& fetch) {
        if (!fetch.Succeeded()) return Game.HandleBackendError(fetch.Error());
        if (!answer) return Game.HandleBackendError("The answer to the race result holds no reward.");
        Show(*answer);
        Game.RefreshAccount(/*deferred=*/true);
    });
}

void BattleResultState::Show(const BattleResultResponse& answer) {
    RewardGoods = answer.BattleReward.RewardGoods;
    BonusGoods = answer.BattleReward.BonusGoods;
    Game.GetAvailableState<MainMenuState>()->RacingBonusOffer = answer.BattleReward.RacingBonusOffer;
    PreviousRankInLeaderboard = answer.PreviousRankInLeaderboard;
    PreviousRankPercentage = answer.PreviousRankPercentage;
    CurrentRankInLeaderboard = answer.CurrentRankInLeaderboard;
    CurrentRankPercentage = answer.CurrentRankPercentage;
    // Cleared last, when all the figures above are in place.
    IsResultLoading = false;
}

}  // namespace Brimvale
