#pragma once

#include <vector>

#include "foundation/curve.h"
#include "foundation/quaternion.h"

namespace Brimvale {

class TrackPieceComponent;

namespace TrackPieceModifiers {

/// Control points on their way into a track piece, in the piece's own frame.
struct Shape {
    std::vector<Math::Vector3> Points;
    std::vector<Math::Quaternion> Orientations;

    /// Evenly spaced points of a curve of the given length, all with the identity orientation.
    static Shape Sample(const Math::Easing::Curve3D& curve, float arcLength);

    int Count() const { return static_cast<int>(Points.size()); }
    /// 0 for the first point and 1 for the last.
    float Fraction(int i) const { return static_cast<float>(i) / static_cast<float>(Count() - 1); }
    Math::Vector3 StepFrom(int i) const { return Points[i + 1] - Points[i]; }

    /// Turns the inner points to look at their successors, and sets the last one's orientation.
    void LookAlong(Math::Quaternion last);
    /// Continues from the last point, in its direction, with another shape.
    void Append(const Shape& next);
    /// Replaces the piece's control points and gives it widths to match.
    void ApplyTo(TrackPieceComponent& trackPiece, float width) &&;
};

/// GetNumSamples, but throws std::invalid_argument for fewer than two.
int RequireSamples(float arcLength);

}  // namespace TrackPieceModifiers
}  // namespace Brimvale
