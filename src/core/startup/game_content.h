#pragma once

#include <vector>

#include "core/game.h"

// Turns the scene's designer data into what the game logic works with. Data that no race could run on throws.
namespace Brimvale {

class GameConfiguration;

Game::Content FindGameContent(GameConfiguration& configuration);

/// One configuration for each track object, with new visuals. Also refills the track registry.
std::vector<TrackConfiguration> FindTracks(const GameConfiguration& configuration,
                                           const Game::CarConfigs& allCarConfigurations);

}  // namespace Brimvale
