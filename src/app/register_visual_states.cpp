/*
 * Pairs five logic states with the visual states that present them, handing each visual state the
 * logic state it belongs to. The logic states must already be registered with the game, because
 * every lookup here is dereferenced at once.
 */
#include "app/register_visual_states.h"

#include "menus/flow/login_screen_state.h"
#include "menus/flow/main_menu_state.h"
#include "menus/flow/splash_screen_state.h"
#include "menus/flow/wait_for_players_state.h"
#include "menus/hub/menu_manager.h"
#include "menus/presentation/visual_login_screen_state.h"
#include "menus/presentation/visual_main_menu_state.h"
#include "menus/presentation/visual_splash_screen_state.h"
#include "menus/presentation/visual_wait_for_players_state.h"
#include "race/battle_state.h"
#include "race_view/hud/race_hud.h"
#include "race_view/visual_battle_state.h"
#include "race_view/visual_game.h"

namespace Brimvale {

void RegisterVisualStates(VisualGame& visualGame, Game& game, HostBattleInput& input) {
    StateMachine& machine = visualGame.States();
    machine.AddAvailableState<VisualSplashScreenState>(*game.GetAvailableState<SplashScreenState>());
    machine.AddAvailableState<VisualLoginScreenState>(*game.GetAvailableState<LoginScreenState>());
    machine.AddAvailableState<VisualMainMenuState>(*game.GetAvailableState<MainMenuState>(), game.Logger());
    machine.AddAvailableState<VisualWaitForPlayersState>(*game.GetAvailableState<WaitForPlayersState>());
    // Looked up once, so that the visual state and its HUD are sure to work on the same race.
    BattleState& race = *game.GetAvailableState<BattleState>();
    // The menu manager is dereferenced here, so it must exist before this call.
    machine.AddAvailableState<VisualBattleState>(race,
                                                 std::make_unique<RaceHud>(*MenuManager::Instance(), race, input));
}

}  // namespace Brimvale
