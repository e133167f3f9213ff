/*
 * Connects the card rules to the account and the backend. Statuses are read from the account
 * details in place, and UpdateCards sends an outcome to the server instead of advancing the counts
 * itself; the answer then decides whether the account is refreshed.
 */
#include "services/cards/reward_cards_manager.h"

#include <algorithm>

#include "core/game.h"
#include "services/account/player_account_details.h"
#include "services/backend/backend.h"
#include "services/backend/backend_time.h"

namespace Brimvale {
namespace {

// The static empty map lets callers hold a reference even when there is no account.
const RewardCardStatusMap& StatusesOf(const Game& game) {
    static const RewardCardStatusMap none;
    return game.Player.accountDetails ? game.Player.accountDetails->RewardCardsRotationData : none;
}

}  // namespace

void RewardCardsManager::LoadFrom(const CloudConfiguration& configuration) {
    rewardCards = BuildRewardCards(configuration, owner.Logger());
}

void RewardCardsManager::UpdateCards(Game& game) {
    if (!game.Player.accountDetails) return;
    const auto report =
        JudgeRewardCards(rewardCards, game.Player.accountDetails->RewardCardsRotationData, BackendTime::NowSeconds());
    if (!report) return;

    // Worked out before sending, since the answer's handler must not depend on the local report.
    // The handler keeps a reference to the game, which must still exist when the answer arrives.
    const bool startsOver = report->Action == RewardCardTaskReport::kImperativeFailed;
    game.Backend.RewardCardTaskCompleted(report->CardShortCode, report->TaskIndex, report->Action)
        .Then([&game, startsOver](const Engine::Future<RewardCardTaskCompletion>& answer) {
            if (!answer.Succeeded()) {
                game.HandleBackendError(answer.Error());
            } else if (startsOver || answer.Value().TaskCompleted || answer.Value().CardCompleted) {
                // A met condition leads here only if the server confirms a completed task or card.
                // Refreshing without that could produce the same report again.
                game.RefreshAccount();
            }
        });
}

int RewardCardsManager::GetUncollectedCardsCount(const Game& game) const {
    const RewardCardStatusMap& statuses = StatusesOf(game);
    // Counts cards, not rewards: a card with 3 tasks completed and 1 collected adds one.
    return static_cast<int>(std::ranges::count_if(rewardCards, [&](const RewardCard& card) {
        const auto status = statuses.find(card.ShortCode);
        return status != statuses.end() && status->second.CollectedCount < status->second.CompletedCount;
    }));
}

const RewardCardStatusMap& RewardCardsManager::RewardCardStatuses() const {
    return StatusesOf(owner);
}

}  // namespace Brimvale
