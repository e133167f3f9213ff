#pragma once

#include "engine/base/event.h"
#include "menus/presentation/menu_view.h"

namespace Brimvale {

class LoginScreenState;

/// Shows the signing-in screen, with the terms for a first-time player, and whatever stands in the way of signing in.
class VisualLoginScreenState final : public MenuView {
public:
    explicit VisualLoginScreenState(LoginScreenState& login);

    void OnEnter() override;
    void OnExit() override;
    void VisualFrameUpdate(float elapsedFrameTime) override;

private:
    void ShowTermsOfService();
    void AcceptTermsOfService();

    LoginScreenState& login;
    bool DoVersionCheckNow = false;  ///< The outcome of a version check is waiting to be shown.
    Engine::Subscriptions loginEvents;
    Engine::Subscriptions termsButtons;
};

}  // namespace Brimvale
