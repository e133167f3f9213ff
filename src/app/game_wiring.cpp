/*
 * Fills in the functions that start-up calls to register the logic states, to build the
 * presentation and to request the splash screen. Nothing is built here.
 */
#include "app/game_wiring.h"

#include "app/register_logic_states.h"
#include "app/register_visual_states.h"
#include "core/game.h"
#include "menus/flow/splash_screen_state.h"
#include "race_view/visual_game.h"

namespace Brimvale {

GameWiring WireGame() {
    GameWiring wiring;
    wiring.RegisterLogicStates = RegisterLogicStates;
    // A host without presentation sets this one to null.
    wiring.CreatePresentation = [](Game& game, HostBattleInput& input) {
        auto visualGame = std::make_unique<VisualGame>(game, game.Logger());
        RegisterVisualStates(*visualGame, game, input);
        return visualGame;
    };
    wiring.RequestFirstState = [](Game& game) { game.GameState.SetState<SplashScreenState>(); };
    return wiring;
}

}  // namespace Brimvale
