#pragma once

#include <filesystem>

#include "vexel_tool/checks/asset_check.h"

namespace Brimvale {
class Game;
}

// The topics of an asset check. Each reads the asset roots that are set, or the folder it is given.
namespace Brimvale::Tool::Checks {

void CheckSounds(AssetProblems& problems);
void CheckItemEffects(AssetProblems& problems);
void CheckPictures(AssetProblems& problems);

void CheckHintTables(const Game& game, const std::filesystem::path& root, AssetProblems& problems);
/// The figures of roads and cars that the backend judges results by must be the game's.
void CheckRaceFigures(const Game& game, const std::filesystem::path& root, AssetProblems& problems);
void CheckSeedGhosts(const Game& game, const std::filesystem::path& root, AssetProblems& problems);

}  // namespace Brimvale::Tool::Checks
