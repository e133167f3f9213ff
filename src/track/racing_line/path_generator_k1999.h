#pragma once

#include <span>
#include <vector>

#include "track/racing_line/path_piece.h"

namespace Brimvale {

/// Finds the racing line by the K1999 method: each point moves across the road until the line's curvature there lies
/// between that of its neighbours, first on a coarse subset of the points and then on ever finer ones.
class PathGeneratorK1999 {
public:
    /// The start edge of one road piece.
    struct Segment {
        int roadPieceIndex = 0;
        float constrict = 0.0f;  ///< 1 keeps the line to the middle of the road; 0 leaves it the whole width.
        float distance = 0.0f;   ///< Metres from the start line.
        float length = 0.0f;     ///< Metres.
        Math::Vector3 roadLeft;
        Math::Vector3 roadRight;
        Math::Vector2 pathLeft;
        Math::Vector2 pathRight;
    };

    /// One piece per segment. The path is periodic: a lap later, every point recurs shifted by `endOffset`.
    std::vector<PathPiece> Calculate(std::span<const Segment> segments, Math::Vector2 endOffset);

    /// The signed inverse radius of the circle through three points, positive when they turn counter-clockwise.
    static float GetRInverse(Math::Vector2 prev, Math::Vector2 v, Math::Vector2 next);
    /// A speed factor that reaches 1 at a radius of `multiplier` squared.
    static float CalculateMaxSpeed(float curvature, float multiplier);

private:
    void UpdateT(int i);
    Math::Vector2 WrapPositions(int index) const;
    void IntersectT(Math::Vector2 prev, int i, Math::Vector2 next);
    /// Takes its points by value because `next` can be the very point that it moves.
    void AdjustRadius(Math::Vector2 prev, int i, Math::Vector2 next, float targetRInverse, float security);
    void Smooth(int step);
    void Interpolate(int step);
    void StepInterpolate(int min, int max, int step);
    PathPiece MakePiece(const Segment& segment, int i) const;

    std::vector<Math::Vector2> t;  ///< The line's point on each start edge.
    std::vector<Math::Vector2> tLeft;
    std::vector<Math::Vector2> tRight;
    std::vector<float> tLane;
    Math::Vector2 lapOffset;
    int divs = 0;
};

}  // namespace Brimvale
