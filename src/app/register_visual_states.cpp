#include "app/register_visual_states.h"

#include "race/battle_state.h"
#include "race_view/i_race_hud.h"
#include "race_view/visual_battle_state.h"
#include "race_view/visual_game.h"

namespace Brimvale {
namespace {

// These states show nothing until they have their screens.
struct BlankState : VisualState {
    void VisualFrameUpdate(float /*elapsedFrameTime*/) override {}
};
struct VisualSplashScreenState : BlankState {};
struct VisualLoginScreenState : BlankState {};
struct VisualMainMenuState : BlankState {};
struct VisualWaitForPlayersState : BlankState {};

}  // namespace

void RegisterVisualStates(VisualGame& visualGame, Game& game, HostBattleInput& /*input*/) {
    StateMachine& machine = visualGame.States();
    machine.AddAvailableState<VisualSplashScreenState>();
    machine.AddAvailableState<VisualLoginScreenState>();
    machine.AddAvailableState<VisualMainMenuState>();
    machine.AddAvailableState<VisualWaitForPlayersState>();
    machine.AddAvailableState<VisualBattleState>(*game.GetAvailableState<BattleState>(),
                                                 std::make_unique<NullRaceHud>());
}

}  // namespace Brimvale
