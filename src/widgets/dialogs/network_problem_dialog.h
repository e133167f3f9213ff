#pragma once

#include <functional>

#include "widgets/dialogs/generic_dialog.h"

namespace Brimvale {

/// Offers to repeat a request that got no answer, to give up and sign in anew, or to ask for support.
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
    std::function<void()> _retryAction;
};

}  // namespace Brimvale
