#include "menus/presentation/visual_wait_for_players_state.h"

#include "core/util/format.h"
#include "menus/flow/wait_for_players_state.h"
#include "menus/hub/menu_manager.h"
#include "widgets/common/ui.h"

namespace Brimvale {

VisualWaitForPlayersState::VisualWaitForPlayersState(WaitForPlayersState& wait) : MenuView(wait.Game), wait(wait) {
    quitButton = Hub().QuitWaitForPlayersClicked.Subscribe([&wait] {
        // Only leaving a race ends the tutorial, so one that is skipped here would take over the next race.
        Hub().TutorialEnabled = false;
        wait.QuitAction();
    });
}

void VisualWaitForPlayersState::OnEnter() {
    SetShown(Hub().waitForPlayersGO, true);
    SetShown(Hub().ServerErrorMessage, false);
    SetShown(Hub().WaitStateSupportButton, false);
}

void VisualWaitForPlayersState::OnExit() {
    SetShown(Hub().waitForPlayersGO, false);
}

void VisualWaitForPlayersState::VisualFrameUpdate(float /*elapsedFrameTime*/) {
    OfferRetry(wait.Timeouted, wait.PlayGameTimeoutAction);
    SetText(Hub().waitForPlayersTimer, std::to_string(static_cast<int>(wait.Timer())));
    SetText(Hub().waitForPlayersCount, Format("{0} / {1}", wait.PlayerCount(), wait.MaxPlayers()));
}

}  // namespace Brimvale
