#pragma once

#include <span>
#include <string>

#include "track/meshes/road_look.h"
#include "track/racing_line/path_piece.h"
#include "track/road_piece.h"

namespace Brimvale {

/// For diagnosis: draws a racing line over its road, from red where it is slow to green where it is fast. Returns one
/// object for each path piece, all children of a new root "Optimal Path Pieces".
std::vector<Engine::Ref<Engine::GameObject>> BuildPath(std::span<const RoadPiece> road, std::span<const PathPiece> path,
                                                       const std::string& name, const RoadLook& look);

}  // namespace Brimvale
