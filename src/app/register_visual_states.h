#pragma once

namespace Brimvale {

class Game;
class HostBattleInput;
class VisualGame;

/// Gives the presentation a twin for each of the game's top-level logic states.
void RegisterVisualStates(VisualGame& visualGame, Game& game, HostBattleInput& input);

}  // namespace Brimvale
