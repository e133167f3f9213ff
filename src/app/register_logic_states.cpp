/*
 * Adds five top-level states to the game's state machine and sets two navigation routes, which
 * hold references to that machine and must not be called once it is gone.
 */
#include "app/register_logic_states.h"

#include "core/game.h"
#include "menus/flow/login_screen_state.h"
#include "menus/flow/main_menu_state.h"
#include "menus/flow/splash_screen_state.h"
#include "menus/flow/wait_for_players_state.h"
#include "race/battle_state.h"

namespace Brimvale {

void RegisterLogicStates(Game& game, IPhysics& physics, std::shared_ptr<IBattleInput> localInput) {
    StateMachine& machine = game.GameState;
    machine.AddAvailableState<SplashScreenState>(game);
    machine.AddAvailableState<LoginScreenState>(game);
    MainMenuState& mainMenu = machine.AddAvailableState<MainMenuState>(game);
    machine.AddAvailableState<WaitForPlayersState>(game);
    machine.AddAvailableState<BattleState>(game, physics, std::move(localInput));

    game.Navigation.ToLogin = [&machine] { machine.SetState<LoginScreenState>(); };
    game.Navigation.ToMainMenu = [&machine, &mainMenu](bool homeScreen) {
        // The main menu is entered first and only then told to return to its home screen, so the
        // request reaches a state that is already current.
        machine.SetState<MainMenuState>();
        if (homeScreen) mainMenu.ReturnToHomeScreenAfterBattle();
    };
}

}  // namespace Brimvale
