#pragma once

#include "menus/presentation/menu_view.h"

namespace Brimvale {

class SplashScreenState;

/// Shows the splash for as long as the designer wants it. A scene without one goes straight to the login.
class VisualSplashScreenState final : public MenuView {
public:
    explicit VisualSplashScreenState(SplashScreenState& splash);

    void OnEnter() override;
    void OnExit() override;
    void VisualFrameUpdate(float elapsedFrameTime) override;

private:
    SplashScreenState& splash;
};

}  // namespace Brimvale
