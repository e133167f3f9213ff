#pragma once

#include <span>

#include "track/meshes/road_look.h"
#include "track/road_piece.h"

namespace Brimvale {

/// The scene objects that show a road. Destroying the root destroys them all.
struct RoadObjects {
    Engine::Ref<Engine::GameObject> roadPiecesRootGO;           ///< A root object called "Road".
    std::vector<Engine::Ref<Engine::GameObject>> roadPieceGOs;  ///< The slab of each chunk, with its MeshRenderer.
    std::vector<Engine::Ref<Engine::GameObject>> wallGOs;       ///< Every copy of a wall template.
};

/// Cuts a road into chunks of one material and one occlusion prototype, and makes five objects for each: the slab,
/// the gravel on either side and the walls on either side. The walls are merged at the start of the next frame.
/// Call it in the frame that enables the track's visuals, so that their occlusion manager finds the chunks.
RoadObjects BuildRoadPieces(std::span<const RoadPiece> pieces, const RoadLook& look);

}  // namespace Brimvale
