#pragma once

#include <filesystem>

namespace Brimvale::Tool {

/// Photographs every track from the "PictureSpot" of its visuals, as "pictures/tracks/<name>". Needs a game that draws.
void RenderTrackPictures(const std::filesystem::path& assetFolder);

}  // namespace Brimvale::Tool
