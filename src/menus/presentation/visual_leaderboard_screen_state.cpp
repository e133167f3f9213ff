/*
 * Shows the leaderboard screen and fills its table. The load event and the frame update both lead
 * to UpdateLeaderboard, and the stored time keeps the two from repeating the work.
 */
#include "menus/presentation/visual_leaderboard_screen_state.h"

#include "menus/hub/menu_manager.h"
#include "menus/screens/leaderboard_screen_state.h"
#include "services/backend/backend_time.h"
#include "widgets/common/ui.h"
#include "widgets/results/visual_leaderboard.h"

namespace Brimvale {

VisualLeaderboardScreenState::VisualLeaderboardScreenState(LeaderboardScreenState& leaderboardScreenState)
    : MenuView(leaderboardScreenState.Game),
      leaderboardScreenState(leaderboardScreenState),
      loaded(leaderboardScreenState.OnLeaderboardLoaded.Subscribe([this] { UpdateLeaderboard(); })) {}

void VisualLeaderboardScreenState::OnEnter() {
    SetShown(Hub().LeaderboardScreenGO, true);
}

void VisualLeaderboardScreenState::OnExit() {
    SetShown(Hub().LeaderboardScreenGO, false);
}

void VisualLeaderboardScreenState::UpdateLeaderboard() {
    const int64_t now = BackendTime::NowSeconds();
    // Nothing is stored while no leaderboard is loaded, so the first one is not delayed. After an
    // update at second 100, calls in second 100 return and one in 101 goes through.
    if (!leaderboardScreenState.Leaderboard || now <= previousLeaderboardUpdate) return;
    Hub().LeaderboardDisplay->SetLeaderboard(*leaderboardScreenState.Leaderboard);
    previousLeaderboardUpdate = now;
}

}  // namespace Brimvale
