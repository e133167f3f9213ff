#pragma once

#include <functional>
#include <vector>

#include "engine/base/event.h"
#include "menus/flow/menu_state.h"

namespace Brimvale {

class IConnection;

/// The wait before a race, which covers the start request. When the time is up it leads to the race or back to the
/// main menu, as soon as one of its two flags says which.
class WaitForPlayersState final : public MenuState {
public:
    static constexpr float WaitTimeSec = 6;

    explicit WaitForPlayersState(Brimvale::Game& game);

    /// Requests this state for a new attempt to start a race, and returns the attempt's number. Flags that are set
    /// from now on survive the transition, even when it leaves and re-enters this state.
    int BeginWait();
    /// False once the player has left that wait. Its late answers must then leave the flags alone.
    bool IsWaitingFor(int attempt) const { return attempt == currentAttempt; }

    void OnEnter() override;
    void OnExit() override;
    void Tick() override;

    void QuitAction();

    /// Seconds left.
    float Timer() const { return timer; }
    int PlayerCount() const { return static_cast<int>(connections.size()); }
    int MaxPlayers() const;

    bool AllowBattle = false;                     ///< The race may begin.
    bool ErrorWhileEntering = false;              ///< It never will.
    int Retrying = 0;                             ///< Failed attempts so far, while a retry is on offer.
    bool Timeouted = false;                       ///< A retry is on offer.
    std::function<void()> PlayGameTimeoutAction;  ///< That retry. The presentation takes it for its dialog.

private:
    void AbandonAttempt();
    void StartBattle();

    std::vector<IConnection*> connections;
    float timer = 0;
    int currentAttempt = 0;
    bool entryPending = false;  ///< Between BeginWait and OnEnter.
    Engine::Subscriptions serverEvents;
};

}  // namespace Brimvale
