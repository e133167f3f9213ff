#pragma once

#include "foundation/vector3.h"

namespace Brimvale {

/// The racing line where it crosses the start edge of one road piece. The path plane is the road laid out flat, with
/// its hills, banks and loops unwrapped.
struct PathPiece {
    Math::Vector3 roadLeft;   ///< The edge's left end, in the race frame.
    Math::Vector3 roadRight;  ///< Its right end.
    Math::Vector2 pathLeft;   ///< roadLeft in the path plane.
    Math::Vector2 pathRight;  ///< roadRight in the path plane.
    int roadPieceIndex = 0;
    float distance = 0.0f;   ///< Metres from the start line.
    float length = 0.0f;     ///< Metres.
    float x = 0.0f;          ///< The lane: 0 at the left end and 1 at the right.
    float curvature = 0.0f;  ///< 1/m, positive counter-clockwise in the path plane.
    float speed = 0.0f;      ///< How fast the curvature lets a car go, from 0 to 1 (no limit).
};

}  // namespace Brimvale
