#pragma once

#include <functional>
#include <optional>
#include <string>

#include "widgets/dialogs/generic_dialog.h"

namespace Brimvale {

/// Offers to repeat a request that got no answer, to give up and sign in anew, or to ask for support. When the request
/// failed because the disk is full, or inside the backend on this machine, it says so instead of blaming the
/// connection.
class NetworkProblemDialog final : public GenericDialog {
public:
    void OpenWithRetryCallback(std::function<void()> retryAction);
    void OnRetryPushed();
    void CancelPushed();

    void Describe(Engine::Fields& f) override;

private:
    void Awake() override;

    ButtonRef retryButton;
    ButtonRef playerSupportButton;
    ButtonRef cancelButton;
    LabelRef title;
    std::string diskFullTitle;
    ObjectRef networkProblem;  ///< What is shown for a lost connection,
    ObjectRef diskFull;        ///< for a full disk,
    std::string localFailureTitle;
    ObjectRef localFailure;  ///< and for a backend on this machine that failed.
    std::optional<std::string> networkProblemTitle;
    std::function<void()> _retryAction;
};

}  // namespace Brimvale
