#include "widgets/dialogs/network_problem_dialog.h"

#include "core/game.h"
#include "core/startup/game_manager.h"
#include "engine/ui/label.h"
#include "menus/hub/menu_manager.h"
#include "services/online_services.h"
#include "widgets/common/ui.h"

namespace Brimvale {

void NetworkProblemDialog::Describe(Engine::Fields& f) {
    GenericDialog::Describe(f);
    f("retryButton", retryButton);
    f("playerSupportButton", playerSupportButton);
    f("cancelButton", cancelButton);
    f("title", title);
    f("diskFullTitle", diskFullTitle);
    f("networkProblem", networkProblem);
    f("diskFull", diskFull);
    f("localFailureTitle", localFailureTitle);
    f("localFailure", localFailure);
}

void NetworkProblemDialog::Awake() {
    if (retryButton) retryButton->Clicked.Add([this] { OnRetryPushed(); });
    if (playerSupportButton)
        playerSupportButton->Clicked.Add([] { MenuManager::Instance()->OpenPlayerSupportDialog(); });
    if (cancelButton) cancelButton->Clicked.Add([this] { CancelPushed(); });
}

void NetworkProblemDialog::OpenWithRetryCallback(std::function<void()> retryAction) {
    _retryAction = std::move(retryAction);
    const bool isDiskFull = OnlineServices::DiskIsFull();
    const bool isLocalFailure = OnlineServices::FailedOnThisMachine();
    // As authored, before the first opening changes it. The dialog is asleep until then.
    if (title && !networkProblemTitle) networkProblemTitle = title->Text();
    SetText(title, isDiskFull ? diskFullTitle : isLocalFailure ? localFailureTitle : networkProblemTitle.value_or(""));
    SetShown(networkProblem, !isDiskFull && !isLocalFailure);
    SetShown(diskFull, isDiskFull);
    SetShown(localFailure, isLocalFailure);
    Open();
}

void NetworkProblemDialog::OnRetryPushed() {
    Close();
    if (const auto retry = std::exchange(_retryAction, nullptr)) retry();
}

void NetworkProblemDialog::CancelPushed() {
    Close();
    if (Game* game = GameManager::CurrentGame())
        game->HandleBackendError("User pressed cancel on network problem dialog.");
}

}  // namespace Brimvale
