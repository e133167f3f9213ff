#include "menus/presentation/visual_splash_screen_state.h"

#include "core/game.h"
#include "menus/flow/login_screen_state.h"
#include "menus/flow/splash_screen_state.h"
#include "menus/hub/menu_manager.h"

namespace Brimvale {

VisualSplashScreenState::VisualSplashScreenState(SplashScreenState& splash) : MenuView(splash.Game), splash(splash) {}

void VisualSplashScreenState::OnEnter() {
    if (!Hub().SplashScreenGO) Game.GameState.SetState<LoginScreenState>();
    SetShown(Hub().SplashScreenGO, true);
}

// Hiding it any sooner would leave a frame without a screen before the login's.
void VisualSplashScreenState::OnExit() {
    SetShown(Hub().SplashScreenGO, false);
}

void VisualSplashScreenState::VisualFrameUpdate(float /*elapsedFrameTime*/) {
    if (Hub().SplashScreenGO) splash.ShowSplashForSeconds = Hub().SplashScreenDelaySeconds;
}

}  // namespace Brimvale
