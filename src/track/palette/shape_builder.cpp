/*
 * Builds control points in a piece's own frame and hands them over. A shape is sampled from a
 * curve, then turned or extended, and finally moved into the piece by ApplyTo, after which it is
 * spent.
 */
#include "track/palette/shape_builder.h"

#include <stdexcept>

#include "track/authored/scene_rotation.h"
#include "track/authored/track_piece_component.h"
#include "track/palette/track_piece_shapes.h"

namespace Brimvale::TrackPieceModifiers {

using Math::Quaternion;

int RequireSamples(float arcLength) {
    const int count = GetNumSamples(arcLength);
    if (count < 2)
        throw std::invalid_argument("A track piece must be at least 3 m long, and a turn needs a radius and an angle.");
    return count;
}

Shape Shape::Sample(const Math::Easing::Curve3D& curve, float arcLength) {
    const int count = RequireSamples(arcLength);
    Shape shape{std::vector<Math::Vector3>(count), std::vector(count, Quaternion::Identity)};
    for (int i = 1; i < count; ++i) shape.Points[i] = curve(shape.Fraction(i));
    return shape;
}

void Shape::LookAlong(Quaternion last) {
    // The first point keeps its orientation, and the last has no successor to look at, hence the
    // argument.
    for (int i = 1; i < Count() - 1; ++i) Orientations[i] = SceneRotation::Look(StepFrom(i));
    Orientations.back() = last;
}

void Shape::Append(const Shape& next) {
    const Math::Vector3 origin = Points.back();
    const Quaternion heading = Orientations.back();
    // The first point of the next shape falls on the last point here, so it is skipped: 5 points
    // and 4 points make 8.
    for (int i = 1; i < next.Count(); ++i) {
        Points.push_back(origin + heading * next.Points[i]);
        Orientations.push_back(heading * next.Orientations[i]);
    }
}

void Shape::ApplyTo(TrackPieceComponent& trackPiece, float width) && {
    trackPiece.LocalPositions = std::move(Points);
    trackPiece.LocalOrientations = std::move(Orientations);
    // Comes last, because the number of widths follows the piece's new point count.
    GenerateWidthsForTrackPiece(trackPiece, width);
}

}  // namespace Brimvale::TrackPieceModifiers
