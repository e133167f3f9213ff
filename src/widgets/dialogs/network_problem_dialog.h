#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/backend/backend_error.h"
#include "widgets/dialogs/generic_dialog.h"

namespace Brimvale {

/// Offers to repeat a request that got no answer, to give up and sign in anew, or to ask for support. When the request
/// failed because the disk is full, or inside the backend on this machine, it says so instead of blaming the
/// connection; when the server refused it, it gives the server's sentence; and when the server could not be trusted,
/// it names the server and says why. Where a retry cannot help it offers none, only to go on.
class NetworkProblemDialog final : public GenericDialog {
public:
    void OpenWithRetryCallback(std::function<void()> retryAction);
    /// For a cause that a retry cannot mend, `dismissAction` runs when the player goes on; without one, going on signs
    /// in anew, as a cancel does.
    void OpenFor(const std::optional<BackendError>& cause, std::function<void()> retryAction,
                 std::function<void()> dismissAction = nullptr);
    void OnRetryPushed();
    void CancelPushed();
    void OkPushed();

    void Describe(Engine::Fields& f) override;

private:
    enum class Panel { NetworkProblem, DiskFull, LocalFailure, Refused, Untrusted };

    void Awake() override;
    void Show(Panel panel, bool canRetry);

    ButtonRef retryButton;
    ButtonRef playerSupportButton;
    ButtonRef cancelButton;
    ButtonRef okButton;
    LabelRef title;
    std::string diskFullTitle;
    ObjectRef networkProblem;  ///< What is shown for a lost connection,
    ObjectRef diskFull;        ///< for a full disk,
    std::string localFailureTitle;
    ObjectRef localFailure;  ///< for a backend on this machine that failed,
    std::string refusedTitle;
    ObjectRef refused;  ///< for a refusal, with the server's sentence,
    LabelRef refusedText;
    std::string untrustedTitle;
    ObjectRef untrusted;  ///< and for a server that this game does not trust, as for either of the two below.
    LabelRef untrustedText;
    std::string untrustedSentence;  ///< "{host}" stands for the server's host name.
    std::string insecureTitle;
    std::string insecureSentence;
    std::optional<std::string> networkProblemTitle;
    std::function<void()> _retryAction;
    std::function<void()> _dismissAction;
};

}  // namespace Brimvale
