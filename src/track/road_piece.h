#pragma once

#include <string>

#include "foundation/shapes.h"
#include "track/occlusion/occludee_guid.h"
#include "track/road_direction_calculator.h"
#include "track/track_surface.h"

namespace Brimvale {

/// What lines a stretch of road and how it behaves. Every road piece inherits these from its authored track piece.
struct RoadFeatures {
    float LeftGravelWidth = 0.0f;   ///< As a fraction of the road's full width; none unless above 0.
    float RightGravelWidth = 0.0f;  ///< Likewise.
    bool HasLeftWall = false;
    bool HasRightWall = false;
    std::string EventID;               ///< The client event of this stretch; empty for none.
    bool TriggerEventsMidAir = false;  ///< The event also fires for a car that flies over.
    bool InvisibleTrack = false;       ///< No surface is drawn.
    bool NonCollidableTrack = false;   ///< No surface is built for cars to stand on.
    bool NonRespawnableArea = false;   ///< A reset never places a car here.
    bool InvisibleLeftGravel = false;
    bool InvisibleRightGravel = false;
    WallDirection LeftWallDirection = WallDirection::Straight;
    WallDirection RightWallDirection = WallDirection::Straight;
    bool AllowTrick = false;  ///< Cars may flip here.
    Brimvale::TrackSurface TrackSurface = Brimvale::TrackSurface::Regular;

    bool HasLeftGravel() const { return LeftGravelWidth > 0.0f; }
    bool HasRightGravel() const { return RightGravelWidth > 0.0f; }
};

/// One straight segment of the road, in the race frame. A road is a list of them in driving order.
///
/// Road-local coordinates: x is 0 on the left edge and 1 on the right, and beyond those over the gravel; t is 0 on
/// the start edge and 1 on the end edge.
struct RoadPiece : RoadFeatures {
    Math::Line3D Road;           ///< The centre line.
    Math::Vector3 Up;            ///< The unit normal of the surface.
    float HalfWidth = 0.0f;      ///< Metres, as authored. The edges themselves are Bounds.
    Math::Quad3D Bounds;         ///< Start-left, start-right, end-right, end-left.
    float Distance = 0.0f;       ///< Metres from the start line to this piece: the sum of the lengths before it.
    bool ConnectToPrev = false;  ///< The start edge is the previous piece's end edge. Never set on the first piece.
    bool ConnectToNext = false;  ///< Likewise. On the last piece it marks a closed circuit.
    float NormalizedDistanceWithinTrackPiece = 0.0f;  ///< Where in its authored piece this starts, 0 to 1.
    int MaterialIndex = 0;                            ///< Into the road material library; outside it, the default.
    Brimvale::OccludeeGUID OccludeeGUID;              ///< The occlusion prototype of the authored piece, if any.

    float Length() const { return Road.magnitude(); }
};

}  // namespace Brimvale
