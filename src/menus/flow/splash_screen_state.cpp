/*
 * Adds up fixed time steps and requests the login once their sum exceeds the set duration.
 */
#include "menus/flow/splash_screen_state.h"

#include "core/game.h"
#include "menus/flow/login_screen_state.h"

namespace Brimvale {

void SplashScreenState::Tick() {
    Timer += kFixedTimeStepSec;
    if (ShowSplashForSeconds < Timer) Game.GameState.SetState<LoginScreenState>();
}

}  // namespace Brimvale
