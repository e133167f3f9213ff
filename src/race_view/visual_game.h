#pragma once

#include <memory>

#include "core/game.h"
#include "core/startup/i_presentation.h"

namespace Brimvale {

/// The root of the presentation: a machine that follows the logic machine, holding a `VisualX` for each state `X`.
/// Like the game root it knows none of its states; the application registers them. It must go before the game does.
class VisualGame final : public IPresentation {
public:
    VisualGame(Game& game, ILogger& logger) : visualState(game.CreateMirroredStateMachine(logger)) {}

    void VisualFrameUpdate(float elapsedFrameTime) override { visualState->VisualFrameUpdate(elapsedFrameTime); }

    StateMachine& States() const { return *visualState; }

private:
    std::unique_ptr<StateMachine> visualState;
};

}  // namespace Brimvale
