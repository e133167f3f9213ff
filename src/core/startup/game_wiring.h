#pragma once

#include <functional>
#include <memory>

#include "core/startup/i_presentation.h"

namespace Brimvale {

class Game;
class HostBattleInput;
class IBattleInput;
class IPhysics;

/// The parts of the game that the application puts together for the GameManager, which knows none of its states.
/// Fill in `Scene::Current().Shared<GameWiring>()` before the first frame.
struct GameWiring {
    std::function<void(Game&, IPhysics&, std::shared_ptr<IBattleInput>)> RegisterLogicStates;
    /// Empty runs the game without a presentation.
    std::function<std::unique_ptr<IPresentation>(Game&, HostBattleInput&)> CreatePresentation;
    std::function<void(Game&)> RequestFirstState;
};

}  // namespace Brimvale
