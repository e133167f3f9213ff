#include "app/game_wiring.h"

#include "app/register_logic_states.h"
#include "core/game.h"
#include "menus/flow/splash_screen_state.h"

namespace Brimvale {

GameWiring WireGame() {
    GameWiring wiring;
    wiring.RegisterLogicStates = RegisterLogicStates;
    wiring.RequestFirstState = [](Game& game) { game.GameState.SetState<SplashScreenState>(); };
    return wiring;
}

}  // namespace Brimvale
