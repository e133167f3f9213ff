#pragma once

#include <span>
#include <vector>

#include "track/meshes/road_mesh_builder.h"
#include "track/road_piece.h"

namespace Brimvale {

/// Metres from the top of the road to its underside.
inline constexpr float kRoadThickness = 1.0f;

/// A road piece as it is drawn, in the view frame.
struct RoadSlab {
    /// The start edge or the end edge.
    struct Edge {
        Engine::Vec3 Left;
        Engine::Vec3 Right;
        Engine::Vec3 Normal;  ///< Smoothed with the neighbouring piece.
        float V = 0.0f;       ///< The texture coordinate along the road.

        /// The point `widths` road widths beyond one side.
        Engine::Vec3 BeyondLeft(float widths) const { return Left - (Right - Left) * widths; }
        Engine::Vec3 BeyondRight(float widths) const { return Right + (Right - Left) * widths; }
        Engine::Vec3 Below(Engine::Vec3 point) const { return point - Normal * kRoadThickness; }
    };

    Edge Start;
    Edge End;
};

/// One slab for each piece. Normals wrap round from the last piece to the first, even on an open road.
std::vector<RoadSlab> MakeRoadSlabs(std::span<const RoadPiece> pieces);

/// The factor that fits a whole number of texture repeats onto the run of one material from `startIndex` on.
float CalculateTexScale(std::span<const RoadPiece> pieces, float scaledRoadWidth, int startIndex);

/// The meshes of one chunk of road.
struct RoadChunkMeshes {
    RoadMeshBuilder Road;
    RoadMeshBuilder Left;
    RoadMeshBuilder Right;

    /// Closes the faces that the piece before, if there is one, leaves open.
    void AddStartCaps(const RoadSlab& slab, const RoadPiece& piece, const RoadPiece* connectedPrev);
    /// Top, bottom and sides.
    void AddSurface(const RoadSlab& slab, const RoadPiece& piece);
    void AddEndCaps(const RoadSlab& slab, const RoadPiece& piece);
};

}  // namespace Brimvale
