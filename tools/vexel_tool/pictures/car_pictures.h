#pragma once

#include <filesystem>

namespace Brimvale::Tool {

/// Photographs every car in the studio "cars/parts/studio", under the name of its sprite. Needs a game that draws.
void RenderCarPictures(const std::filesystem::path& assetFolder);

}  // namespace Brimvale::Tool
