#pragma once

#include <memory>

namespace Brimvale {

class Game;
class IBattleInput;
class IPhysics;

/// Gives the game its top-level logic states and the routes between them. `physics` must outlive the game.
void RegisterLogicStates(Game& game, IPhysics& physics, std::shared_ptr<IBattleInput> localInput);

}  // namespace Brimvale
