/*
 * Connects the login flow to its screen. Flow events arrive through subscriptions kept for the
 * object's life, while the buttons of the terms panel are subscribed only for a first-time player
 * and released on exit. The frame update offers a retry after a timeout and shows the outcome of a
 * version check.
 */
#include "menus/presentation/visual_login_screen_state.h"

#include "menus/flow/login_screen_state.h"
#include "menus/hub/menu_manager.h"
#include "widgets/common/ui.h"
#include "widgets/dialogs/player_support_request_dialog.h"

namespace Brimvale {

VisualLoginScreenState::VisualLoginScreenState(LoginScreenState& login) : MenuView(login.Game), login(login) {
    // Only leaves a note; the dialog itself is changed in the next frame update.
    loginEvents += login.OnVersionChecked.Subscribe([this] { DoVersionCheckNow = true; });
    loginEvents +=
        login.OnTutorialStarting.Subscribe([](const TrackMetaData& /*track*/) { Hub().TutorialEnabled = true; });
}

void VisualLoginScreenState::OnEnter() {
    SetShown(Hub().loginScreenLoadingScreenGO, false);
    SetShown(Hub().loginScreenGO, true);
    SetShown(Hub().LoginScreenPlayerSupportButton, false);
    if (login.IsFirstTimePlayer()) ShowTermsOfService();
}

void VisualLoginScreenState::OnExit() {
    SetShown(Hub().loginScreenGO, false);
    SetShown(Hub().acceptTermsOfServiceGO, false);
    // Without this, a second visit would add handlers to the old ones and one click would accept
    // the terms twice.
    termsButtons.Clear();
}

void VisualLoginScreenState::VisualFrameUpdate(float /*elapsedFrameTime*/) {
    OfferRetry(login.Timeouted, login.LoginAction, login.Problem);
    // The exchange uses up the note, so the dialog is set once per check and one that has been
    // closed is not reopened on the next frame.
    if (std::exchange(DoVersionCheckNow, false)) SetShown(Hub().UpdateAvailableDialog, !login.VersionCheckSucceeded);
}

void VisualLoginScreenState::ShowTermsOfService() {
    MenuManager& hub = Hub();
    SetShown(hub.acceptTermsOfServiceGO, true);
    SetShown(hub.skipFTUEButton, false);
    termsButtons += hub.AcceptTermsOfServiceClicked.Subscribe([this] { AcceptTermsOfService(); });
    // The support dialog links to the same two pages, and holds their addresses.
    termsButtons += hub.OpenTermsOfServiceClicked.Subscribe([&hub] { hub.PlayerSupportDialogTemplate->OpenTOS(); });
    termsButtons +=
        hub.OpenPrivacyPolicyClicked.Subscribe([&hub] { hub.PlayerSupportDialogTemplate->OpenPrivacyPolicy(); });
}

void VisualLoginScreenState::AcceptTermsOfService() {
    SetShown(Hub().acceptTermsOfServiceGO, false);
    login.AcceptTermsOfServiceAction(Hub().acceptTermsOfServicePlayerNameText->Text());
}

}  // namespace Brimvale
