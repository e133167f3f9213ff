/*
 * Shows the wait screen from entry to exit, refreshes its timer and player count at each frame,
 * and passes a click on quit to the wait state.
 */
#pragma once

#include "engine/base/event.h"
#include "menus/presentation/menu_view.h"

namespace Brimvale {

class WaitForPlayersState;

/// Counts down the wait before a race.
class VisualWaitForPlayersState final : public MenuView {
public:
    explicit VisualWaitForPlayersState(WaitForPlayersState& wait);

    void OnEnter() override;
    void OnExit() override;
    void VisualFrameUpdate(float elapsedFrameTime) override;

private:
    WaitForPlayersState& wait;
    Engine::Subscription quitButton;
};

}  // namespace Brimvale
