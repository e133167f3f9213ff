/*
 * Hands the manager a source that reads the game's constants pointer at each call, so constants
 * that arrive later are seen.
 */
#include "core/game.h"
#include "services/level_up/car_level_up_manager.h"

namespace Brimvale {

CarLevelUpManager::CarLevelUpManager(Game& game)
    : CarLevelUpManager([&game] { return game.GameConstants.get(); }, game.Logger()) {}

}  // namespace Brimvale
