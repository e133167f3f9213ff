/*
 * Counts down before a race and leaves for the race or the main menu once the time is up or enough
 * players are connected, and a flag permits it. BeginWait opens a numbered attempt, and abandoning
 * it raises the number, so IsWaitingFor turns down late answers. The connection list follows the
 * server's open and close events, even outside this state.
 */
#include "menus/flow/wait_for_players_state.h"

#include <algorithm>

#include "core/game.h"
#include "core/net/connection.h"
#include "menus/flow/main_menu_state.h"
#include "race/battle_state.h"

namespace Brimvale {

WaitForPlayersState::WaitForPlayersState(Brimvale::Game& game) : MenuState(game) {
    if (IServerConnection* server = game.Server()) {
        serverEvents += server->OnOpen.Subscribe([this](IConnection& player) { connections.push_back(&player); });
        serverEvents += server->OnClose.Subscribe([this](IConnection& player) { std::erase(connections, &player); });
    }
}

int WaitForPlayersState::BeginWait() {
    AbandonAttempt();
    // Set after AbandonAttempt, which clears it, and before the transition, so that an OnExit on
    // the way back into this state spares the new attempt.
    entryPending = true;
    Game.GameState.SetState<WaitForPlayersState>();
    return currentAttempt;
}

void WaitForPlayersState::OnEnter() {
    entryPending = false;
    timer = WaitTimeSec;
}

void WaitForPlayersState::OnExit() {
    if (!entryPending) AbandonAttempt();
}

void WaitForPlayersState::Tick() {
    timer = std::max(timer - kFixedTimeStepSec, 0.0f);
    // With neither flag set, StartBattle does nothing and is called again on the next tick.
    if (timer <= 0 || PlayerCount() >= MaxPlayers()) StartBattle();
}

void WaitForPlayersState::QuitAction() {
    AbandonAttempt();
    Game.GameState.SetState<MainMenuState>();
}

int WaitForPlayersState::MaxPlayers() const {
    return Game.TrackConfig.MaxPlayers;
}

void WaitForPlayersState::AbandonAttempt() {
    ++currentAttempt;
    entryPending = AllowBattle = ErrorWhileEntering = Timeouted = false;
    Retrying = 0;
    PlayGameTimeoutAction = nullptr;
}

void WaitForPlayersState::StartBattle() {
    if (AllowBattle) {
        Game.Connections = connections;
        Game.GameState.SetState<BattleState>();
    } else if (ErrorWhileEntering) {
        QuitAction();
    }
}

}  // namespace Brimvale
