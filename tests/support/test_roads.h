/*
 * Builds flat roads directly from a list of turns, for tests that need exact control of each
 * piece. StraightRoad is the same construction with turns of zero.
 */
#pragma once

#include <vector>

#include "track/road_util.h"
#include "track/world_configuration.h"

namespace Brimvale {

/// A level, open road from the origin along WorldConfig.Forward. Each piece ends by turning right by its entry of
/// `turnsDeg`.
inline std::vector<RoadPiece> RoadOfTurns(const std::vector<float>& turnsDeg, float pieceLength = 2.0f,
                                          float halfWidth = 12.0f) {
    using Math::Vector3;
    std::vector<RoadPiece> road;
    float heading = 0.0f;
    const auto turned = [&heading](Vector3 v) { return Math::Quaternion::AngleAxis(heading, WorldConfig.Up) * v; };
    Vector3 start;
    for (const float turn : turnsDeg) {
        const Vector3 startRight = turned(WorldConfig.Right) * halfWidth;
        const Vector3 end = start + turned(WorldConfig.Forward) * pieceLength;
        // Turns between the two edges: the piece runs in the old heading, but its end edge has the
        // new one, which the next piece's start edge repeats. With turns of 10 and 0, the first
        // piece still points straight ahead and the second points 10 degrees to the right.
        heading += turn;
        const Vector3 endRight = turned(WorldConfig.Right) * halfWidth;
        RoadPiece& piece = road.emplace_back();
        piece.Road = {start, end};
        piece.Up = WorldConfig.Up;
        piece.HalfWidth = halfWidth;
        piece.Bounds = {start - startRight, start + startRight, end + endRight, end - endRight};
        piece.ConnectToPrev = road.size() > 1;
        // The first and last pieces stay open, so this never forms a circuit.
        piece.ConnectToNext = road.size() < turnsDeg.size();
        start = end;
    }
    RoadUtil::RecalculateDistances(road);
    return road;
}

inline std::vector<RoadPiece> StraightRoad(int pieceCount, float pieceLength = 2.0f, float halfWidth = 12.0f) {
    return RoadOfTurns(std::vector<float>(pieceCount), pieceLength, halfWidth);
}

}  // namespace Brimvale
