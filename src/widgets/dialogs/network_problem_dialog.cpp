/*
 * Chooses one panel, its title and its buttons from the cause of a failed request, then waits for
 * the player's answer. OpenFor stores the two actions and tests the causes in order, Show applies
 * the choice, and the button handlers close the dialog before they act. An action is given up as
 * it is used, so one press cannot run it twice.
 */
#include "widgets/dialogs/network_problem_dialog.h"

#include "core/game.h"
#include "core/startup/game_manager.h"
#include "engine/ui/label.h"
#include "menus/hub/menu_manager.h"
#include "services/online_services.h"
#include "widgets/common/ui.h"

namespace Brimvale {
namespace {

// Replaces each placeholder with the host, so "Cannot trust {host}." with "alpha" gives "Cannot
// trust alpha." The search resumes behind the inserted text; otherwise a host that itself held the
// placeholder would loop forever.
std::string NamingHost(std::string sentence, const std::string& host) {
    constexpr std::string_view kHost = "{host}";
    for (size_t at = sentence.find(kHost); at != std::string::npos; at = sentence.find(kHost, at + host.size()))
        sentence.replace(at, kHost.size(), host);
    return sentence;
}

}  // namespace

void NetworkProblemDialog::Describe(Engine::Fields& f) {
    GenericDialog::Describe(f);
    f("retryButton", retryButton);
    f("playerSupportButton", playerSupportButton);
    f("cancelButton", cancelButton);
    f("okButton", okButton);
    f("title", title);
    f("diskFullTitle", diskFullTitle);
    f("networkProblem", networkProblem);
    f("diskFull", diskFull);
    f("localFailureTitle", localFailureTitle);
    f("localFailure", localFailure);
    f("refusedTitle", refusedTitle);
    f("refused", refused);
    f("refusedText", refusedText);
    f("untrustedTitle", untrustedTitle);
    f("untrusted", untrusted);
    f("untrustedText", untrustedText);
    f("untrustedSentence", untrustedSentence);
    f("insecureTitle", insecureTitle);
    f("insecureSentence", insecureSentence);
}

void NetworkProblemDialog::Awake() {
    if (retryButton) retryButton->Clicked.Add([this] { OnRetryPushed(); });
    if (playerSupportButton)
        playerSupportButton->Clicked.Add([] { MenuManager::Instance()->OpenPlayerSupportDialog(); });
    if (cancelButton) cancelButton->Clicked.Add([this] { CancelPushed(); });
    if (okButton) okButton->Clicked.Add([this] { OkPushed(); });
}

void NetworkProblemDialog::OpenWithRetryCallback(std::function<void()> retryAction) {
    // Without a cause the first two tests in OpenFor are skipped, leaving the disk, this machine
    // or the network to blame.
    OpenFor(std::nullopt, std::move(retryAction));
}

void NetworkProblemDialog::OpenFor(const std::optional<BackendError>& cause, std::function<void()> retryAction,
                                   std::function<void()> dismissAction) {
    // Both actions are replaced at each opening, even by empty ones, so nothing left from an
    // earlier request can run.
    _retryAction = std::move(retryAction);
    _dismissAction = std::move(dismissAction);
    // As authored, before the first opening changes it. The dialog is asleep until then.
    if (title && !networkProblemTitle) networkProblemTitle = title->Text();

    using enum BackendError::Kind;
    // A known cause is tested before the general state of the disk and the backend, so a refusal
    // is reported as such even while the disk is full.
    if (cause && cause->ErrorKind == Refused) {
        SetText(title, refusedTitle);
        SetText(refusedText, cause->what());
        // The error itself decides between the retry and cancel pair and the lone OK button.
        return Show(Panel::Refused, cause->RetryCanHelp());
    }
    if (cause && (cause->ErrorKind == UntrustedCertificate || cause->ErrorKind == InsecureAddress)) {
        const bool insecure = cause->ErrorKind == InsecureAddress;
        SetText(title, insecure ? insecureTitle : untrustedTitle);
        SetText(untrustedText, NamingHost(insecure ? insecureSentence : untrustedSentence, cause->Host()));
        // Both certificate and address problems share this panel and differ only in title and
        // sentence.
        return Show(Panel::Untrusted, false);
    }
    if (OnlineServices::DiskIsFull()) {
        SetText(title, diskFullTitle);
        return Show(Panel::DiskFull, true);
    }
    if (OnlineServices::FailedOnThisMachine()) {
        SetText(title, localFailureTitle);
        return Show(Panel::LocalFailure, true);
    }
    SetText(title, networkProblemTitle.value_or(""));
    Show(Panel::NetworkProblem, true);
}

// Every panel is set each time, since the one from the last opening may still be active.
void NetworkProblemDialog::Show(Panel panel, bool canRetry) {
    SetShown(networkProblem, panel == Panel::NetworkProblem);
    SetShown(diskFull, panel == Panel::DiskFull);
    SetShown(localFailure, panel == Panel::LocalFailure);
    SetShown(refused, panel == Panel::Refused);
    SetShown(untrusted, panel == Panel::Untrusted);
    // Only a retry that can succeed is offered; otherwise the one way on is to go on.
    SetShown(retryButton, canRetry);
    SetShown(cancelButton, canRetry);
    SetShown(okButton, !canRetry);
    Open();
}

void NetworkProblemDialog::OnRetryPushed() {
    Close();
    // The action is taken out before it runs. If it fails at once and opens this dialog again, the
    // new action it stores is not wiped afterwards.
    if (const auto retry = std::exchange(_retryAction, nullptr)) retry();
}

void NetworkProblemDialog::CancelPushed() {
    Close();
    _retryAction = nullptr;
    _dismissAction = nullptr;
    // Cancel drops the dismiss action without running it and reports to the game instead. With no
    // current game it merely closes.
    if (Game* game = GameManager::CurrentGame())
        game->HandleBackendError("User pressed cancel on network problem dialog.");
}

void NetworkProblemDialog::OkPushed() {
    Close();
    _retryAction = nullptr;
    // A dismiss action replaces the game's own error handling; the two never both run.
    if (const auto dismiss = std::exchange(_dismissAction, nullptr)) return dismiss();
    if (Game* game = GameManager::CurrentGame()) game->HandleBackendError();
}

}  // namespace Brimvale
