/*
 * Fetches the global leaderboard and stores it before raising OnLeaderboardLoaded, so listeners
 * can read the new board.
 */
#include "menus/screens/leaderboard_screen_state.h"

#include <utility>

#include "core/game.h"
#include "services/backend/backend.h"

namespace Brimvale {

void LeaderboardScreenState::LoadLeaderboard() {
    Game.MainThread.Then(Game.Backend.GetGlobalPlayerLeaderboard(), [this](const auto& board) {
        if (board.Error()) return Game.HandleBackendError();
        // An answer that neither failed nor succeeded, such as a cancelled one, leaves the
        // previous board in place.
        if (board.Succeeded()) SetLeaderboard(board.Value());
    });
}

void LeaderboardScreenState::SetLeaderboard(std::shared_ptr<const Brimvale::Leaderboard> board) {
    Leaderboard = std::move(board);
    OnLeaderboardLoaded();
}

}  // namespace Brimvale
