/*
 * Asks the game to collect a reward card's task, and refreshes the account only if the answer is
 * true and without error.
 */
#include "menus/screens/reward_cards_screen_state.h"

#include "core/game.h"

namespace Brimvale {

void RewardCardsScreenState::CollectRewardCard(const std::string& shortCode, int taskIndex) {
    Game.MainThread.Then(Game.CollectRewardCard(shortCode, taskIndex), [this](const auto& collected) {
        if (!collected.Error() && collected.Value()) Game.RefreshAccount();
    });
}

}  // namespace Brimvale
